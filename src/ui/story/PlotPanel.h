#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/CheckList.h"

namespace engine {
class UiFigure;
}
namespace Korvel {
struct StoryConfig;
}
class CustomerGroup;

using StoryPage = engine::Ptr<const Korvel::StoryConfig>;

// The conversation that `PlotPanel` is to show.
class PlotPanelModel : public Core::UI::IViewModel {
 public:
  void SetData(engine::List<StoryPage> pages, bool showsSpeed, int guideStepId = 0,
               engine::Ref<::CustomerGroup> group = {});
  void OnReset() override { SetData({}, false); }

  engine::List<StoryPage> StoryConfigs;
  bool IsShowSpeedBtn = false;
  int GuideStepId = 0;  // of a step that waits for the panel to close
  engine::Ref<::CustomerGroup> CustomerGroup;
};

// One speaker's portrait, which plays the animation that the page asks for.
// TODO(street): let it walk along destination nodes, for the battles
class PlotRole : public CheckListItem {
 public:
  static void Describe(engine::Type<PlotRole>& type);

  // Without `act` a new speaker idles, and the same one goes on as before.
  void Init(int personId, const std::string& look, const std::string& act);
  // Changes the figure's look, keeping the speed of its animation. An unknown look changes nothing.
  void ReloadSkeletonDataAsset(const std::string& look);
  // An unknown animation plays "idle" in its place, and gives false.
  bool PlayAnimation(const std::string& name, bool loop, float speed);
  int RoleId() const { return _roleId; }
  // Fills `roles` with the speakers of `page`, and answers their names joined by "&".
  static std::string ShowSpeakers(CheckList& roles, const Korvel::StoryConfig& page);

 private:
  engine::Ref<engine::UiFigure> skeletonAnim;
  int _roleId = 0;
  std::string _act;
};

// One answer on a conversation's last page.
class PlotOptionCell : public engine::Component {
 public:
  static void Describe(engine::Type<PlotOptionCell>& type);

  void OnUpdate(const Korvel::StoryConfig& page, int index);
  // Fills a cell for each answer of `page`, and hides the cells left over.
  static void ShowOptions(const engine::List<engine::Ref<PlotOptionCell>>& cells, const Korvel::StoryConfig& page);
  // What the page's ad grants: every answer's reward, doubled when the page says so.
  static engine::List<int> AdRewards(const Korvel::StoryConfig& page);

 private:
  engine::Ref<engine::Image> optionImage;
  engine::Ref<engine::Label> optionText;
};

// A conversation: pages typed out beneath their speakers, and at the end perhaps a choice of rewards.
class PlotPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PlotPanel>& type);

  void OnShow(const std::any&) override;
  // Finishes the typing, or else turns the page.
  void OnNext();
  void OnSwitchSpeed() { SetTalkSpeed((currentSpeedIndex + 1) % talkSpeedRate.Count()); }
  void GetReward(int option);
  void GetAdReward();
  void OnClosePanel();
  // Where the letter that starts at byte `at` ends, for typing a page out. A "<" reveals everything up to the character
  // after the closing tag that follows it, so that "<color=#E8594A>hot</color>" shows at once; a "<" with no closing
  // tag after it is an ordinary letter.
  static size_t EndOfLetter(std::string_view text, size_t at);

 private:
  void Update() override;
  const Korvel::StoryConfig& Page() const { return *storyConfigs[currentPage]; }
  void RefreshUI();
  void TypeUpTo(size_t length);
  void ShowOpention();
  void SetTalkSpeed(int index);
  void Conclude(const engine::List<int>& rewards);

  engine::Ref<engine::Label> titleText, contentText, speedText, tipsText;
  engine::Ref<engine::Node> choose, adBtn, adDoubleBtn, speedBtn, paseBtn;
  engine::List<engine::Ref<PlotOptionCell>> optionList;
  engine::Ref<CheckList> roleAnimsList;
  float talkRate = 0.1f;  // seconds for each letter
  engine::List<int> talkSpeedRate{1};

  engine::List<StoryPage> storyConfigs;
  int currentPage = 0;
  int currentSpeedIndex = 0;
  std::string talkStr;
  size_t charIndex = 0;  // bytes shown
  float t = 0;           // until the next letter
};
