#pragma once

#include "engine/scene/Node.h"
#include "framework/core/TypeNames.h"
#include "framework/core/entities/Entity.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Camera;
}
class HudMgr;
class IHudInfo;

// The layers of `HudMgr`, which are shown, hidden and removed as a whole.
enum class HudTag { None = -1, Common, Menu, Bubble, Battle };

// The widgets of a HUD entry.
class IHudUI : public UIBind {
 public:
  void InnerSetInfo(IHudInfo& entry);
  void ResetHud() { info = nullptr; }
  // Removes its entry, if it has one.
  void Remove();

  engine::Ref<IHudInfo> info;

 protected:
  void OnDestroy() override { Remove(); }
};

// An entry of `HudMgr`: something shown over one world node, perhaps for a set time. It has widgets only between Show
// and Hide. Derive from `IHudInfoOf`.
class IHudInfo : public Core::Entity {
 public:
  void Init(HudMgr& owner, engine::Node& target, HudTag layer, std::string resource);
  void Show() { OnShow(); }
  // Also stops following, which Show does not start again.
  void Hide();
  void Remove();

  // With a duration above 0, the entry removes itself when the remaining time has passed.
  void SetTime(float duration, float remainTime);
  void AddTime(float seconds) { _remainTime += seconds; }
  void SubTime(float seconds) { _remainTime -= seconds; }
  void OnUpdate() override;

  // Offsets are screen pixels. Without a camera, the restaurant's is used.
  void StartFollow(engine::Vec3 offset = engine::Vec3(0), engine::Ref<engine::Camera> worldCamera = {});
  void StopFollow();
  // Places the widgets once.
  void UpdatePos(engine::Vec3 offset = engine::Vec3(0), engine::Ref<engine::Camera> worldCamera = {});

  int Id() const { return id; }
  HudTag Tag() const { return tag; }

 protected:
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  void OnDestroy() override;
  // Widgets from the pool of the entry's resource name, or else of their class.
  engine::Ref<IHudUI> CreateUI(const std::type_info& uiType);
  void DestroyUI(engine::Ref<IHudUI> ui);

 private:
  engine::Ref<HudMgr> manager;
  engine::Ref<engine::Node> follow;
  engine::Ref<engine::Node> hudTs;
  int id = 0;  // the followed node's
  HudTag tag = HudTag::None;
  std::string res;
  float _duration = 0;
  float _remainTime = 0;
  int followId = 0;
};

// An entry whose widgets are a `UI`.
template <class UI>
class IHudInfoOf : public IHudInfo {
 public:
  // Null while hidden.
  engine::Ref<UI> hud() const { return _hud; }

 protected:
  void OnShow() override {
    if (!_hud) _hud = CreateUI(typeid(UI)).template As<UI>();
    _hud->GetNode().SetActive(true);
  }
  void OnHide() override { DestroyUI(std::exchange(_hud, nullptr)); }

 private:
  engine::Ref<UI> _hud;
};
