#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/ecs/ISystem.h"
#include "framework/ui/panels/UIBind.h"
#include "minigames/battle/BattleData.h"

class SceneObjectEntityLoader;
namespace engine {
class ClipPlayer;
class SpriteRenderer;
}  // namespace engine

namespace ECS::Battle {

// A place for one character in an arena, with the node "workPos" where it stands.
class IArenaUI : public UIBind {
 public:
  static void Describe(engine::Type<IArenaUI>& type);

  // The job the place is made for.
  virtual RoleType roleType() const = 0;
  virtual void Init() {}
  engine::Ref<Core::VariableArrayTs> nodes() const { return _nodes; }

  bool isOur = true;

 protected:
  void Start() override;

 private:
  engine::Ref<Core::VariableArrayTs> _nodes;
};

class BillArenaUI : public IArenaUI {
 public:
  static void Describe(engine::Type<BillArenaUI>& type);
  RoleType roleType() const override { return RoleType::Bill; }
  // Child i of the food node shows sprite i.
  void RandomFoods(const engine::List<std::string>& sprites);

  engine::Ref<engine::Node> uiPos;
  engine::Ref<engine::Node> foodNode;
  engine::List<engine::Ref<engine::Node>> foods;

 protected:
  void Start() override;
};

// The dishes that a cook or a kitchen hand puts out, one child of the food node each.
class IProductDisplay {
 public:
  virtual void Show(int index) = 0;

 protected:
  ~IProductDisplay() = default;
};

class CookFoodUI : public IArenaUI, public IProductDisplay {
 public:
  static void Describe(engine::Type<CookFoodUI>& type);
  RoleType roleType() const override { return RoleType::Cook; }
  void Init() override;
  void Show(int index) override;

  engine::Ref<engine::Node> foodNode;
};

class PrepareFoodUI : public IArenaUI, public IProductDisplay {
 public:
  static void Describe(engine::Type<PrepareFoodUI>& type);
  RoleType roleType() const override { return RoleType::PrepareFood; }
  void Init() override;
  void Show(int index) override;

  engine::Ref<engine::Node> foodNode;
};

class WaiterArenaUI : public IArenaUI {
 public:
  static void Describe(engine::Type<WaiterArenaUI>& type);
  RoleType roleType() const override { return RoleType::Waiter; }
  void Init() override;

  engine::Ref<engine::Node> bowl;
};

class WashArenaUI : public IArenaUI {
 public:
  static void Describe(engine::Type<WashArenaUI>& type);
  RoleType roleType() const override { return RoleType::Washer; }
  void Init() override;

  engine::Ref<engine::Node> washNode;
};

// The places of an arena, by side, and the clips it plays as it opens.
class ArenaUIBind : public UIBind {
 public:
  static void Describe(engine::Type<ArenaUIBind>& type);

  // Null when there is no such place or it is of another kind.
  template <class T>
  engine::Ref<T> Get(int index, bool isOur) const {
    const auto& side = isOur ? ours : enemies;
    if (index < 0 || index >= side.Count()) return {};
    return side[index].template As<T>();
  }
  void PlayAnim(bool isRewind, float timeScale);
  void Play() { PlayAnim(false, 1); }
  void PlayRewind() { PlayAnim(true, 1); }
  // Fills the sides from the places below this node.
  void AutoAdd();
  float animationDuration() const { return _animationDuration; }

  engine::List<engine::Ref<IArenaUI>> ours;
  engine::List<engine::Ref<IArenaUI>> enemies;
  engine::List<engine::Ref<engine::ClipPlayer>> animations;

 protected:
  void Start() override;

 private:
  float _animationDuration = 0.2f;
};

// Loads each round's arena onto the stage and gives every role of the round a place.
class ArenaSystem : public ISystem {
 public:
  void Awake() override;

  void InitRoundRoles(const RoundInfo& roundInfo);
  // The previous arena goes back; `onLoad` runs once the places are assigned.
  void LoadArena(const std::string& arenaName, engine::Callback onLoad);
  void LoadArena(const std::string& arenaName, RoleType type, engine::Callback onLoad);
  // Null for a role without a place.
  engine::Ref<IArenaUI> GetRoleArena(const RoleEntity& role) const;
  engine::Ref<ArenaUIBind> uiBind() const { return _uiBind; }
  const engine::List<std::string>& billFoods() const { return _billFoods; }

  engine::Ref<SceneObjectEntityLoader> arenaLoader;
  RoleType arenaType = RoleType::None;
  engine::Ref<Core::VariableArrayTs> arenaNodes;
  engine::OrderedMap<int, std::pair<RoleEntity, engine::Ref<IArenaUI>>> roles;  // by entity id, as they came

 protected:
  void OnDestroy() override;

 private:
  void OnArenaLoadDisplay();
  void InitAll();
  void AssignAllArena();
  // Gives `slot` the first role of its side and job that has no place yet; unless `byJob`, a slot that finds none
  // takes the last role of its side still without a place.
  void AssignArena(IArenaUI& slot, bool byJob);
  void BillArenaInit();

  engine::Ref<ArenaUIBind> _uiBind;
  engine::List<std::string> _billFoods;
};

}  // namespace ECS::Battle
