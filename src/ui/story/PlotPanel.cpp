#include "ui/story/PlotPanel.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiFigure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/world/GameWorld.h"
#include "game/world/effects/SkeletonAnimationTool.h"
#include "game/world/input/HandRest.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/ads/ADMgr.h"

using Korvel::LocalizationManager;

namespace {

constexpr std::string_view kIdle = "idle";
// From the "/" of a closing tag to its ">", as in "</color>".
constexpr int kClosingTagReach = 6;
// Between the words and the street's Roll button under them.
constexpr float kRollRoom = 16;

}  // namespace

void PlotPanelModel::SetData(engine::List<StoryPage> pages, bool showsSpeed, int guideStepId,
                             engine::Ref<::CustomerGroup> group) {
  StoryConfigs = std::move(pages);
  IsShowSpeedBtn = showsSpeed;
  GuideStepId = guideStepId;
  CustomerGroup = group;
}

void PlotRole::Describe(engine::Type<PlotRole>& type) {
  type.Required("skeletonAnim", &PlotRole::skeletonAnim)
      .Field("aiPath", &PlotRole::aiPath)
      .Field("baseSpeed", &PlotRole::baseSpeed);
}

void PlotRole::Init(int personId, const std::string& look, const std::string& act) {
  _act = act.empty() ? std::string(kIdle) : act;
  if (personId == _roleId) {
    if (!act.empty()) PlayAnimation(act, /*loop=*/true, 1);
  } else {
    ReloadSkeletonDataAsset(look);
  }
  _roleId = personId;
  GetNode().SetActive(true);
  skeletonAnim->GetNode().SetActive(true);
}

void PlotRole::ReloadSkeletonDataAsset(const std::string& look) {
  const float speed = skeletonAnim->AnimationName().empty() ? 1 : skeletonAnim->Speed();
  if (!engine::Figure::HasLook(look)) return engine::Log::Missing("SkeletonDataAsset Is Null ==> {}", look);
  skeletonAnim->Stop();
  skeletonAnim->SetLook(look);
  PlayAnimation(_act, /*loop=*/true, speed);
}

bool PlotRole::PlayAnimation(const std::string& name, bool loop, float speed) {
  if (!skeletonAnim || name.empty()) return true;
  if (skeletonAnim->HasAnimation(name)) {
    SkeletonAnimationTool::PlayAnimation(skeletonAnim, name, loop, speed);
    return true;
  }
  SkeletonAnimationTool::PlayAnimation(skeletonAnim, kIdle, /*loop=*/true, 1);
  return false;
}

void PlotRole::SetSpeed(int factor) {
  if (aiPath) aiPath->maxSpeed = baseSpeed * static_cast<float>(factor);
}

void PlotRole::SetDestinationNode(const DestinationNode& node) {
  if (!aiPath) return;
  aiPath->SetEnabled(false);
  doesDestinationNode = node;
  aiPath->SetDestination(node.Position());
  aiPath->SearchPath();
  aiPath->SetEnabled(true);
}

void PlotRole::AiPathBegin() {
  doesDestinationNode.reset();
  aiPathFlag = true;
}

void PlotRole::AiPathStop(bool clearQueue) {
  if (clearQueue) {
    destinationNodeList.clear();
    SetDestinationNode(DestinationNode(GetNode().Position()));
  }
  aiPathFlag = false;
}

bool PlotRole::ReachedEndOfPath() const { return aiPath && aiPath->ReachedEndOfPath(); }

void PlotRole::Update() {
  if (!aiPath) return;
  if (doesDestinationNode && ReachedEndOfPath() && doesDestinationNode->Dir() != DestinationDir::None) {
    roleDir = doesDestinationNode->Dir();
  }
  if (!aiPathFlag) return;
  if (!destinationNodeList.empty() && (!doesDestinationNode || ReachedEndOfPath())) {
    const DestinationNode next = destinationNodeList.front();
    destinationNodeList.pop_front();
    SetDestinationNode(next);
  } else if (destinationNodeList.empty() && ReachedEndOfPath()) {
    aiPathFlag = false;
  }
}

void PlotRole::LateUpdate() { Facing::Mirror(GetNode(), roleDir); }

void PlotOptionCell::Describe(engine::Type<PlotOptionCell>& type) {
  type.Required("optionImage", &PlotOptionCell::optionImage).Required("optionText", &PlotOptionCell::optionText);
}

void PlotOptionCell::OnUpdate(const Korvel::StoryConfig& page, int index) {
  optionText->SetTextId(page.option[index]);
  const bool hasImage = page.optine_image.HasIndex(index) && !page.optine_image[index].empty();
  optionImage->GetNode().SetActive(hasImage);
  if (hasImage) EngineEx::SetSprite(optionImage, page.optine_image[index]);
}

std::string PlotRole::ShowSpeakers(CheckList& roles, const Korvel::StoryConfig& page) {
  GameDataHelp& tables = GameDataHelp::Instance();
  std::string names;
  roles.Show2(page.roleID, [&](int personId, int index, CheckListItem& cell) {
    const Korvel::PersonConfig& person = *tables.GetPersonConfigById(personId);
    names += (index > 0 ? "&" : "") + LocalizationManager::GetString(person.name);
    dynamic_cast<PlotRole&>(cell).Init(personId, tables.GetSkinConfigById(person.skin[0])->res, page.role_action);
  });
  return names;
}

void PlotOptionCell::ShowOptions(const engine::List<engine::Ref<PlotOptionCell>>& cells,
                                 const Korvel::StoryConfig& page) {
  for (int i = 0; i < cells.Count(); ++i) {
    cells[i]->GetNode().SetActive(page.option.HasIndex(i));
    if (page.option.HasIndex(i)) cells[i]->OnUpdate(page, i);
  }
}

engine::List<int> PlotOptionCell::AdRewards(const Korvel::StoryConfig& page) {
  engine::List<int> rewards = page.option_reward;
  for (int i = 1; page.ad_double == 1 && i < rewards.Count(); i += 2) rewards[i] *= 2;
  return rewards;
}

void PlotPanel::Describe(engine::Type<PlotPanel>& type) {
  using Self = PlotPanel;
  type.Base<BaseUI>()
      .Required("titleText", &Self::titleText)
      .Required("contentText", &Self::contentText)
      .Required("speedText", &Self::speedText)
      .Required("tipsText", &Self::tipsText)
      .Required("choose", &Self::choose)
      .Required("adBtn", &Self::adBtn)
      .Required("adDoubleBtn", &Self::adDoubleBtn)
      .Required("speedBtn", &Self::speedBtn)
      .Required("paseBtn", &Self::paseBtn)
      .Required("optionList", &Self::optionList)
      .Required("roleAnimsList", &Self::roleAnimsList)
      .Field("caret", &Self::caret)
      .Field("box", &Self::box)
      .Field("talkRate", &Self::talkRate)
      .Field("talkSpeedRate", &Self::talkSpeedRate)
      .Action("OnNext", &Self::OnNext)
      .Action("OnSwitchSpeed", &Self::OnSwitchSpeed)
      .Action("OnSkip", &Self::OnClosePanel)
      .Action("GetReward", &Self::GetReward)
      .Action("GetAdReward", &Self::GetAdReward);
}

void PlotPanel::OnShow(const std::any&) {
  const PlotPanelModel& model = GetModel<PlotPanelModel>();
  storyConfigs = model.StoryConfigs;
  _customerGroup = model.CustomerGroup;
  cameByItselfAt_ = ArrivalGrace::CameByItselfAt(GetNode());
  if (storyConfigs.empty()) return OnClosePanel();
  // A conversation that a restart broke off goes on from its page.
  const int story = storyConfigs.front()->sub_id;
  const GameData& save = GameData::Instance();
  currentPage = PageToGoOnFrom(storyConfigs, save.GetPlotPage(story), save.GetPlotPageTalk(story));
  SetTalkSpeed(0);
  RefreshUI();

  const auto task = TaskManager::Instance().curStoryTaskData;
  const bool canHurry = model.IsShowSpeedBtn && !(task && task->HasStory(Page().sub_id));
  speedBtn->SetActive(canHurry);
  paseBtn->SetActive(canHurry);
}

// A screen that takes over, as the street's does on entering, hides every panel and so breaks a conversation off. A
// task's start story is asked for again by itself; its end story is told again once the player is home.
void PlotPanel::OnHide() {
  if (!storyConfigs.empty()) TaskManager::Instance().RetellStoryTaskEnd(storyConfigs.front()->sub_id);
}

void PlotPanel::RefreshUI() {
  titleText->SetText(PlotRole::ShowSpeakers(*roleAnimsList, Page()));
  tipsText->GetNode().SetActive(Page().tips > 0);
  if (Page().tips > 0) tipsText->SetTextId(Page().tips);
  choose->SetActive(false);
  adDoubleBtn->SetActive(false);
  talkStr = LocalizationManager::GetString(Page().talk);
  // The page's first letter comes with its box, in the frame that shows it: a box never stands empty, as it would for
  // a frame, or for as long as a slow first frame takes.
  typing.Restart();
  TypeUpTo(typing.Type(talkStr, 0, 0, talkRate));
}

int PlotPanel::PageToGoOnFrom(const engine::List<StoryPage>& pages, int page, int talk) {
  if (talk == 0) return pages.HasIndex(page) ? page : 0;
  if (pages.HasIndex(page) && pages[page]->talk == talk) return page;
  const auto same = std::ranges::find_if(pages, [talk](const StoryPage& other) { return other->talk == talk; });
  return same == pages.end() ? 0 : static_cast<int>(same - pages.begin());
}

size_t PlotPanel::EndOfLetter(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '<') {
    if (const size_t slash = text.find('/', at); slash != text.npos) {
      at = slash;
      for (int i = 0; i < kClosingTagReach && at < text.size(); ++i) engine::Utf8::Next(text, at);
    }
  }
  if (at < text.size()) engine::Utf8::Next(text, at);
  return at;
}

// The words stand at the foot of the screen, and the speakers above them. On the street that is where the Roll button
// stands, which a story there asks for as often as not: the words and the speakers rise just clear of it, as soon as
// both are laid out. The lift is worked out again only when the button, the count of dice on it or the words have
// moved, grown, shown or gone, or the screen has changed.
void PlotPanel::KeepClearOfTheBoardsRoll() {
  if (!box) return;
  const engine::Ref<engine::RectTransform> roles = roleAnimsList->GetNode().GetRect();
  if (!boxRest) boxRest = box->AnchoredPosition();
  if (roles && !rolesRest) rolesRest = roles->AnchoredPosition();
  const auto placed = [](const engine::Ref<engine::Node>& node) -> std::optional<engine::Rect> {
    if (!node || !node->IsActiveInHierarchy()) return std::nullopt;
    return node->GetRect()->WorldRect();
  };
  const engine::Ref<engine::Node> roll = BoardsRoll();
  const LiftBasis basis{placed(roll), roll ? placed(boardsCount_) : std::nullopt, box->WorldRect(),
                        engine::Screen::Size()};
  if (std::exchange(liftBasis_, basis) == basis) return;
  float lift = 0;
  if (basis.roll) {
    // In screen pixels, from the top of the button with the count of dice that stands on it, then in the panel's units.
    const engine::Rect button = engine::UiSpace::ToScreen(*basis.roll);
    const engine::Rect words = engine::UiSpace::ToScreen(basis.words);
    if (button.Height() <= 0 || words.Height() <= 0) return;
    float top = button.max.y;
    if (basis.count) top = std::max(top, engine::UiSpace::ToScreen(*basis.count).max.y);
    const float raised = box->AnchoredPosition().y - boxRest->y;
    lift = std::max(0.0f, raised + (top + kRollRoom - words.min.y) * box->SizeDelta().y / words.Height());
  }
  if (std::abs(box->AnchoredPosition().y - (boxRest->y + lift)) < 0.5f) return;
  box->SetAnchoredPosition(*boxRest + engine::Vec2(0, lift));
  if (roles) roles->SetAnchoredPosition(*rolesRest + engine::Vec2(0, lift));
}

// The board keeps its button, and the count on it, for as long as it lives, also while it is put away: they are
// looked for once the street is open, and again only for a board made anew.
engine::Ref<engine::Node> PlotPanel::BoardsRoll() {
  if (boardsRoll_ || !MonopolyMapMgr::Instance().OpenMapData()) return boardsRoll_;
  const auto board = Korvel::UIManager::Instance().FindUI("MonopolyPanel");
  const engine::Ref<engine::Node> controls = board ? board->GetNode().FindDeep("controls") : nullptr;
  boardsRoll_ = controls ? controls->Find("roll") : nullptr;
  boardsCount_ = boardsRoll_ ? boardsRoll_->Find("diceCount") : nullptr;
  return boardsRoll_;
}

bool PlotPanel::StepsAside() const {
  if (storyConfigs.empty() || awaitsAd || _customerGroup) return false;
  // A story step waits for this very panel to close, and a guest's talk holds its group: both stay.
  if (GetModel<PlotPanelModel>().GuideStepId > 0) return false;
  const auto task = TaskManager::Instance().curStoryTaskData;
  return task && task->HasStory(storyConfigs.front()->sub_id);
}

void PlotPanel::Update() {
  if (storyConfigs.empty()) return;  // told to its end
  KeepClearOfTheBoardsRoll();
  if (std::exchange(stepsAside, false) && !isFocus && StepsAside()) return Hide();
  // The caret comes once a tap turns the page, a moment after the words.
  if (IsWrittenOut()) return PageReading::ShowCaret(caret, TurnsOnTap(), Page());
  const double seconds = engine::Time::DeltaTime() * static_cast<double>(talkSpeedRate[currentSpeedIndex]);
  if (const size_t shown = typing.Type(talkStr, charIndex, seconds, talkRate); shown != charIndex) TypeUpTo(shown);
}

void PlotPanel::TypeUpTo(size_t length) {
  charIndex = length;
  contentText->SetText(talkStr.substr(0, length));
  if (IsWrittenOut()) reading.WrittenOut();
  PageReading::ShowCaret(caret, TurnsOnTap(), Page());
  if (length == talkStr.size()) ShowOpention();
}

void PlotPanel::ShowOpention() {
  choose->SetActive(!Page().option.empty());
  adBtn->SetActive(Page().ad > 0);
  adDoubleBtn->SetActive(Page().ad_double > 0);
  PlotOptionCell::ShowOptions(optionList, Page());
}

void PlotPanel::OnNext() {
  if (charIndex < talkStr.size()) return TypeUpTo(talkStr.size());
  // A press aimed at what stood here before the words came by themselves writes them out, as any press on words that
  // type does, but never turns them: the first page is read from its start.
  const double pressedAt = engine::Time::RealNow() - engine::Input::SecondsSincePress();
  if (cameByItselfAt_ && ArrivalGrace::IsUnseenBy(pressedAt, *cameByItselfAt_)) return;
  // In the moments the player takes to find them, a press beside the words was aimed at the restaurant: the words
  // give a start, to say where they are, and a press on them goes on.
  if (cameByItselfAt_ && ArrivalGrace::IsBesideUnread(pressedAt, *cameByItselfAt_, IsPressOnTheWords())) {
    return PunchTheWords();
  }
  if (reading.Holds()) return;
  if (storyConfigs.HasIndex(currentPage + 1)) {
    ++currentPage;
    GameData::Instance().SetPlotPage(Page().sub_id, currentPage, Page().talk);
    RefreshUI();
  } else if (Page().option.empty()) {
    Conclude({});
  }
}

bool PlotPanel::IsPressOnTheWords() const {
  if (!box || !box->GetNode().IsActiveInHierarchy()) return true;
  return engine::UiSpace::ToScreen(box->WorldRect()).Contains(engine::Input::PointerPosition());
}

void PlotPanel::PunchTheWords() {
  if (!box) return;
  engine::Node& node = box->GetNode();
  engine::Tweens::PunchScaleAfresh(node, {0.04f, 0.04f, 0}, 0.35f);
}

void PlotPanel::SetTalkSpeed(int index) {
  currentSpeedIndex = index;
  speedText->SetText(fmt::format("{}x", talkSpeedRate[index]));
}

void PlotPanel::GetReward(int option) {
  const int item = Page().option_reward[2 * option];
  const int amount = Page().option_reward[2 * option + 1];
  Conclude({item, amount});
  // A choice may say no more than "Something shiny": a line names what it gave, as it flies in.
  const RewardItemData line = PropsManager::Instance().GetEverythingItemData(item, amount);
  if (!line.name.empty()) Toast::Show(fmt::format("+{} {}", amount, line.name));
}

void PlotPanel::GetAdReward() {
  awaitsAd = true;
  const auto onEnd = [this](bool watched, ADId) {
    awaitsAd = false;
    if (watched) Conclude(PlotOptionCell::AdRewards(Page()));
  };
  ADMgr::Instance().OnRewardAd(ADId::TaskReward, "video_story_task", {this, onEnd});
}

void PlotPanel::Conclude(const engine::List<int>& rewards) {
  TaskManager::Instance().GetStoryReward(Page().sub_id, rewards);
  OnClosePanel();
}

// The story step that waits for this panel may show the next conversation while it hears of the close, so the model
// is cleared before that, and what follows works from what it held.
void PlotPanel::OnClosePanel() {
  if (const engine::Ref<CustomerGroup> group = std::exchange(_customerGroup, nullptr)) group->SetPlotState(false);
  PlotPanelModel& model = GetModel<PlotPanelModel>();
  GameWorld::Instance().SetPlotPlayFlag(false);
  const bool isAwaited = model.GuideStepId > 0;
  model.OnReset();
  GameData::Instance().SetPlotPage(0, 0);
  roleAnimsList->ClearDishess();
  storyConfigs.clear();  // told to its end
  awaitsAd = stepsAside = false;
  HandRest::NoteTalkOver();
  Hide();
  if (isAwaited) game::event().Send(Core::Event::EventId::WindowClose, PanelName());
  if (MonopolyMapMgr::Instance().OpenMapData()) MonopolyMapMgr::Instance().OnStoryPanelClosed();
}
