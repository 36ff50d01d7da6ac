#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "ui/hud/layers/HudMgr.h"
#include "ui/hud/layers/UObjectPoolGroup.h"

// The layer on which the widgets of `HudMgr`'s entries float, and their pools.
class HudsPanel : public Korvel::BaseUI, public IHudUICreator {
 public:
  static void Describe(engine::Type<HudsPanel>& type);

  engine::Ref<IHudUI> CreateHudUI(const std::type_info& uiType, const std::string& res) override {
    return pools.Pop(uiType, res);
  }
  void DestroyHudUI(IHudUI& ui) override { pools.Push(ui); }

 protected:
  void Awake() override;

 private:
  // For trying the pools by hand.
  void TestCreate();
  void TestDestroy();

  UObjectPoolGroup<IHudUI> pools;
  engine::Ref<engine::Node> hudRoot;
  engine::Ref<IHudUI> testRecycleHud;
};

class ChatHudUI : public IHudUI {
 public:
  static void Describe(engine::Type<ChatHudUI>& type);

  void SetContent(std::string text);

 protected:
  void OnDisable() override { SetContent({}); }

 private:
  engine::Ref<engine::Label> contentText;
};

// A line of speech as a HUD entry.
class ChatHud : public IHudInfoOf<ChatHudUI> {
 public:
  // With no duration above 0, it stays until it is removed.
  void SetContent(std::string text, float duration);
};

// For trying the layer by hand, with a line of speech over a node.
class TestHud : public engine::Component {
 public:
  static void Describe(engine::Type<TestHud>& type);

  void Create() { entry_ = HudMgr::Instance().Add<ChatHud>(*follow, HudTag::Common); }
  void StartFollow() { entry_->StartFollow(offset); }
  void StopFollow() { entry_->StopFollow(); }
  void Remove() { HudMgr::Instance().RemoveByFollow(*follow); }

 private:
  engine::Ref<engine::Node> follow;
  engine::Vec3 offset{0};
  engine::Lease<ChatHud> entry_;
};
