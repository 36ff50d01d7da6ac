#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"
#include "ui/hud/layers/IHudInfo.h"

// Whoever makes the widgets of HUD entries.
class IHudUICreator {
 public:
  // From the template named `res` or, for an empty name, as the class.
  virtual engine::Ref<IHudUI> CreateHudUI(const std::type_info& uiType, const std::string& res) = 0;
  virtual void DestroyHudUI(IHudUI& ui) = 0;

 protected:
  ~IHudUICreator() = default;
};

// The register of HUD entries: at most one for each world node, each in a layer.
class HudMgr : public SingletonBase<HudMgr> {
 public:
  void Init(engine::Ref<IHudUICreator> creator) { _uiCreator = creator; }

  // Shows the node's entry, made if it has none. Null when it has one of another type.
  template <class T>
  engine::Ref<T> Add(engine::Node& follow, HudTag tag, std::string res = {}) {
    engine::Ref<IHudInfo>& slot = _huds[follow.InstanceId()];
    if (!slot) slot = Core::Entity::Pop<T>();
    const engine::Ref<IHudInfo> entry = slot;
    entry->Init(*this, follow, tag, std::move(res));
    entry->Show();
    return entry.As<T>();
  }
  void Remove(int id);
  void Remove(const IHudInfo& entry) { Remove(entry.Id()); }
  void Remove(IHudUI& ui) { ui.Remove(); }
  void RemoveByFollow(const engine::Node& follow) { Remove(follow.InstanceId()); }
  void Clear();

  // The entries of a layer.
  engine::List<engine::Ref<IHudInfo>> GetTag(HudTag tag) const;
  void ShowLayer(HudTag tag);
  void HideLayer(HudTag tag);
  void RemoveLayer(HudTag tag);
  void ShowAll();
  void HideAll();

  engine::Ref<IHudUI> CreateHudUI(const std::type_info& uiType, const std::string& res) {
    return _uiCreator->CreateHudUI(uiType, res);
  }
  void DestroyHudUI(IHudUI& ui);

 private:
  engine::OrderedMap<int, engine::Ref<IHudInfo>> _huds;
  engine::Ref<IHudUICreator> _uiCreator;
};
