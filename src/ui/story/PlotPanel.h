#pragma once

#include <deque>
#include <optional>

#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/roles/DestinationNode.h"
#include "ui/story/PageReading.h"
#include "ui/widgets/CheckList.h"

namespace engine {
class PathAgent;
class UiFigure;
}  // namespace engine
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

// One speaker's portrait, which plays the animation that the page asks for. Given a path agent, it can also walk a
// queue of destination nodes, as the characters of a street battle do, and faces the way its last node says.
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
  int CfgId() const { return _cfgId; }
  void SetCfgId(int cfgId) { _cfgId = cfgId; }
  // Fills `roles` with the speakers of `page`, and answers their names joined by "&".
  static std::string ShowSpeakers(CheckList& roles, const Korvel::StoryConfig& page);

  // Walking, for a portrait with a path agent.
  void SetSpeed(int factor);
  void AddDestinationNode(Destination& destination) { AddDestinationNode(DestinationNode(destination)); }
  void AddDestinationNode(const DestinationNode& node) { destinationNodeList.push_back(node); }
  // Walks there at once.
  void SetDestinationNode(const DestinationNode& node);
  // Walks the queue from its first node.
  void AiPathBegin();
  // Stops following the queue; with `clearQueue` it also empties the queue and stands still where it is.
  void AiPathStop(bool clearQueue);
  void ClearDestiontionNodes() { destinationNodeList.clear(); }
  bool ReachedEndOfPath() const;
  // The queue is walked to its end.
  bool IsReachedEnd() const { return destinationNodeList.empty() && ReachedEndOfPath(); }
  DestinationDir RoleDir() const { return roleDir; }
  void SetRoleDir(DestinationDir dir) { roleDir = dir; }

 private:
  void Update() override;
  void LateUpdate() override;

  engine::Ref<engine::UiFigure> skeletonAnim;
  int _roleId = 0;
  int _cfgId = 0;
  std::string _act;

  engine::Ref<engine::PathAgent> aiPath;
  float baseSpeed = 1.6f;                              // units a second at speed factor 1
  std::optional<DestinationNode> doesDestinationNode;  // the one being walked to
  std::deque<DestinationNode> destinationNodeList;
  bool aiPathFlag = false;  // following the queue
  DestinationDir roleDir = DestinationDir::None;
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
  void OnHide() override;
  // A panel that comes over a task's story (one the player opened with a tap that reached the button under the words as
  // they came) goes first: the story steps aside, keeping its page, and is told again once the home screen is alone.
  void OnLostFocus() override { stepsAside = StepsAside(); }
  // Finishes the typing, or else turns the page: never both, also for a tap that comes just as the typing ends.
  void OnNext();
  // The page shows all its words.
  bool IsWrittenOut() const { return charIndex >= talkStr.size(); }
  // A tap now turns the page: its words have been out for a moment.
  bool TurnsOnTap() const { return IsWrittenOut() && !reading.Holds(); }
  void OnSwitchSpeed() { SetTalkSpeed((currentSpeedIndex + 1) % talkSpeedRate.Count()); }
  void GetReward(int option);
  void GetAdReward();
  void OnClosePanel();
  // Where the letter that starts at byte `at` ends, for typing a page out. A "<" reveals everything up to the character
  // after the closing tag that follows it, so that "<color=#E8594A>hot</color>" shows at once; a "<" with no closing
  // tag after it is an ordinary letter.
  static size_t EndOfLetter(std::string_view text, size_t at);
  // The page of `pages` at which a conversation goes on that was left at page `page`, whose words are `talk` (0 when
  // not known). Told anew, a story may hold fewer pages or more than it did (Rosa's call for a step leaves her words
  // once the player has done it ahead of her): the page is found by its words, and a page that this telling does not
  // hold starts it from its first.
  static int PageToGoOnFrom(const engine::List<StoryPage>& pages, int page, int talk);

 private:
  void Update() override;
  const Korvel::StoryConfig& Page() const { return *storyConfigs[currentPage]; }
  void RefreshUI();
  void TypeUpTo(size_t length);
  void ShowOpention();
  void SetTalkSpeed(int index);
  // Whether the press being answered landed on the words' panel.
  bool IsPressOnTheWords() const;
  void PunchTheWords();
  void Conclude(const engine::List<int>& rewards);
  bool StepsAside() const;
  void KeepClearOfTheBoardsRoll();
  // The street board's Roll button, once a story has shown with the board open; empty once the board is gone.
  engine::Ref<engine::Node> BoardsRoll();

  engine::Ref<engine::Label> titleText, contentText, speedText, tipsText;
  engine::Ref<engine::Node> choose, adBtn, adDoubleBtn, speedBtn, paseBtn, caret;
  engine::List<engine::Ref<PlotOptionCell>> optionList;
  engine::Ref<CheckList> roleAnimsList;
  engine::Ref<engine::RectTransform> box;  // the words' panel
  engine::Ref<engine::Node> boardsRoll_;   // see BoardsRoll
  engine::Ref<engine::Node> boardsCount_;  // the count of dice on it
  // What the words' lift over the Roll button follows from, in the world: the button and its count while they show.
  struct LiftBasis {
    std::optional<engine::Rect> roll, count;
    engine::Rect words;
    engine::Vec2 screen;
    bool operator==(const LiftBasis&) const = default;
  };
  std::optional<LiftBasis> liftBasis_;  // that of the lift as it stands
  // Where the words and the speakers stand at the foot of the screen, as the template puts them.
  std::optional<engine::Vec2> boxRest, rolesRest;
  float talkRate = 0.1f;  // seconds for each letter
  engine::List<int> talkSpeedRate{1};

  engine::List<StoryPage> storyConfigs;
  int currentPage = 0;
  int currentSpeedIndex = 0;
  std::string talkStr;
  size_t charIndex = 0;  // bytes shown
  PageTyping typing;
  PageReading reading;
  engine::Ref<CustomerGroup> _customerGroup;  // whose conversation this is, if a group's
  bool awaitsAd = false;                      // the ad of the page plays over it
  bool stepsAside = false;                    // at the next frame, unless it has the focus back by then
  // The real time at which the conversation came by itself, if it did: a press that begins in its first moment is kept
  // and does nothing, so that its first words are read from their start.
  std::optional<double> cameByItselfAt_;
};
