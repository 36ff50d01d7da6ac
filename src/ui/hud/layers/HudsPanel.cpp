/*
 * Supplies HudMgr with widgets from pools whose templates lie under hudRoot, and writes the line
 * of speech that a ChatHud shows. Awake builds the pools and then makes this panel HudMgr's
 * creator, so it has to come before entries ask for widgets.
 */
#include "ui/hud/layers/HudsPanel.h"

#include "engine/ui/Label.h"

void HudsPanel::Describe(engine::Type<HudsPanel>& type) {
  type.Base<BaseUI>()
      .Field("hudRoot", &HudsPanel::hudRoot)
      .Field("testRecycleHud", &HudsPanel::testRecycleHud)
      .Action("CreateHudUI", &HudsPanel::TestCreate)
      .Action("DestroyHudUI", &HudsPanel::TestDestroy);
}

void HudsPanel::Awake() {
  if (!hudRoot) hudRoot = GetNode();
  pools.InitPools(*hudRoot);
  HudMgr::Instance().Init(this);
}

void HudsPanel::TestCreate() { pools.Pop(typeid(ChatHudUI))->GetNode().SetActive(true); }

void HudsPanel::TestDestroy() { pools.Push(*testRecycleHud); }

void ChatHudUI::Describe(engine::Type<ChatHudUI>& type) {
  type.Base<UIBind>().Required("contentText", &ChatHudUI::contentText);
}

void ChatHudUI::SetContent(std::string text) {
  if (contentText) contentText->SetText(std::move(text));
}

void ChatHud::SetContent(std::string text, float duration) {
  // The duration also serves as the time remaining, so each new line restarts the countdown. The
  // entry must be shown by now, since hud() is null while it is hidden.
  SetTime(duration, duration);
  hud()->SetContent(std::move(text));
}

void TestHud::Describe(engine::Type<TestHud>& type) {
  type.Base<Component>()
      .Required("follow", &TestHud::follow)
      .Field("offset", &TestHud::offset)
      .Action("Create", &TestHud::Create)
      .Action("StartFollow", &TestHud::StartFollow)
      .Action("StopFollow", &TestHud::StopFollow)
      .Action("Remove", &TestHud::Remove);
}
