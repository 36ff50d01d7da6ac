#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "support/RestaurantTest.h"
#include "ui/story/PlotPanel.h"

namespace {

using PlotOverGroupTest = RestaurantTest;

// A story's conversation may be asked for while a group's shows. The panel stays as it is, and closing it must still
// let the group eat on.
TEST_F(PlotOverGroupTest, ClosingFreesTheGroupWhoseConversationItShowed) {
  const engine::Ref<CustomerGroup> group = CookNextOrder()->GetCustomerGroup();
  Korvel::RowList<Korvel::StoryConfig> pages;
  GameDataHelp::Instance().GetStoryConfigsBySubId(10011, pages);
  ASSERT_FALSE(pages.empty());
  group->OnPlot(pages);
  ASSERT_TRUE(group->IsPloting());

  Core::UI::GetModel<PlotPanelModel>().SetData(pages, /*showsSpeed=*/true, /*guideStepId=*/1);
  const engine::Ref<PlotPanel> panel =
      Korvel::UIManager::Instance().Show<PlotPanel>({.layer = Korvel::PanelLayer::kTop});
  ASSERT_TRUE(panel);
  panel->OnClosePanel();
  EXPECT_FALSE(group->IsPloting());
}

}  // namespace
