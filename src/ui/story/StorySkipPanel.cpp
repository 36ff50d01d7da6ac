#include "ui/story/StorySkipPanel.h"

#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/story/StoryManager.h"
#include "ui/guide/GuideView.h"
#include "ui/story/PlotPanel.h"

void StorySkipPanel::Describe(engine::Type<StorySkipPanel>& type) {
  type.Base<BaseUI>().Required("skipBtn", &StorySkipPanel::skipBtn).Action("OnSkip", &StorySkipPanel::OnSkip);
}

void StorySkipPanel::Open() {
  if (!StoryManager::Instance().isOpen()) return;
  Korvel::UIManager::Instance().Show<StorySkipPanel>(
      {.layer = Korvel::PanelLayer::kTop, .useMask = false, .useInstance = true, .exclusive = false});
}

void StorySkipPanel::OnShow(const std::any&) {
  game::update().Add(this);
  OnUpdate();
}

void StorySkipPanel::OnHide() { game::update().Remove(this); }

void StorySkipPanel::OnUpdate() {
  if (!StoryManager::Instance().isOpen()) return Hide();
  // The plot panel's own Skip stands here while it talks; the guide that played the scene offers its own Skip and
  // Later while it speaks over the scene's end: one way out at a time.
  const bool isTalking = static_cast<bool>(Korvel::UIManager::Instance().FindUI<PlotPanel>());
  const engine::Ref<Core::GuideView> guide = Core::GuideView::Instance();
  const bool hasAnother = isTalking || (guide && guide->GetNode().IsActiveInHierarchy() && guide->OffersAWayOut());
  if (skipBtn->IsActiveSelf() == hasAnother) skipBtn->SetActive(!hasAnother);
}

void StorySkipPanel::OnSkip() {
  StoryManager::Instance().Skip();
  if (!StoryManager::Instance().isOpen()) Hide();
}
