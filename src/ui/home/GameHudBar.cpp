#include "ui/home/GameHudBar.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/PraiseManager.h"
#include "ui/food/ResearchPanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/bubbles/BubbleRole.h"
#include "ui/shop/goods/ShopGoodsPanels.h"

namespace {

LevelManager& Levels() { return LevelManager::Instance(); }

constexpr int kExpText = 2147031;    // "XP {0}/{1}"
constexpr int kDueText = 2147033;    // "Level {0} ready!": short enough for the bar at its full size
constexpr int kScoreText = 2147032;  // "{0} {1}/{2}": a level score's name, what there is and what the level asks
constexpr int kScoreKindText[] = {2147036, 2147037, 2147038};  // the scores' short names, that the pill has room for
constexpr int kExpKind = 3;                                    // the entry of `kindIcons` after the three scores
constexpr double kGainSeconds = 4;                             // how long the pill names a score that has just grown
constexpr int kLeadText = 2147034;       // "Level {0} comes at {1} XP, or sooner once ... all meet their marks. ..."
constexpr int kLeadMarksText = 2147035;  // "... all met their marks, so level {0} came before the XP bar filled. ..."
constexpr double kLeadSeconds = 12;      // how long the note stays up on a calm home screen
constexpr double kSettleSeconds = 2;     // the scores that a game hands out as it starts come within this
constexpr float kKindIconRoom = 44;      // the bar's words start after its icon
constexpr float kKindIconGap = 4;        // and this far from it

// The score that holds the next level back the most, when one does.
std::optional<ScoreType> FurthestBehind() {
  const auto& level = *Levels().PlayerLevelConfig();
  if (!GameDataHelp::Instance().GetPlayerLevelConfigByLevel(Levels().PlayerLevel() + 1)) return {};
  const std::vector<ScoreType> behind = ScoresHoldingBack(level);
  if (behind.empty()) return {};
  return behind.front();
}

bool LeadSeen(int lead) { return GameData::FlagData()->IsFlag(FlagDefine::TopBarLesson, lead); }

// A score as the player has been told of it: the flavour of a new dish is stored as it is researched, but told by the
// dish's card and then by the score card after it. Counted before, the pill read "43/60" over a card that rolled on
// from 30.
int CountedScore(ScoreType type) {
  const int score = LevelScoreOf(type);
  if (type != ScoreType::Recipe) return score;
  return score - std::clamp(ResearchNoticePanel::FlavourStillToShow(), 0, std::max(score, 0));
}

}  // namespace

void GameHudBar::Describe(engine::Type<GameHudBar>& type) {
  type.Required("levelText", &GameHudBar::levelText)
      .Required("levelSlider", &GameHudBar::levelSlider)
      .Field("expText", &GameHudBar::expText)
      .Field("levelIcon", &GameHudBar::levelIcon)
      .Required("levelBgIcon", &GameHudBar::levelBgIcon)
      .Required("star", &GameHudBar::star)
      .Required("praiseText", &GameHudBar::praiseText)
      .Required("goldText", &GameHudBar::goldText)
      .Required("diamondText", &GameHudBar::diamondText)
      .Required("praiseRoll", &GameHudBar::praiseRoll)
      .Required("expRoll", &GameHudBar::expRoll)
      .Field("filter", &GameHudBar::filter)
      .Field("testPos", &GameHudBar::testPos)
      .Field("kindIcon", &GameHudBar::kindIcon)
      .Field("holds", &GameHudBar::holds)
      .Field("holdsIcon", &GameHudBar::holdsIcon)
      .Field("holdsText", &GameHudBar::holdsText)
      .Field("gainText", &GameHudBar::gainText)
      .Field("gainAnim", &GameHudBar::gainAnim)
      .Field("spentText", &GameHudBar::spentText)
      .Field("spentAnim", &GameHudBar::spentAnim)
      .Field("diamondSpentText", &GameHudBar::diamondSpentText)
      .Field("diamondSpentAnim", &GameHudBar::diamondSpentAnim)
      .Field("kindIcons", &GameHudBar::kindIcons)
      .Field("lead", &GameHudBar::lead)
      .Field("leadText", &GameHudBar::leadText)
      .Action("OnLevelPanel", &GameHudBar::OnLevelPanel)
      .Action("OnGoldDetails", &GameHudBar::OnGoldDetails)
      .Action("OnDiamondDetails", &GameHudBar::OnDiamondDetails)
      .Action("OnGold", &GameHudBar::OnGold)
      .Action("OnAp", &GameHudBar::OnAp)
      .Action("OnDiamond", &GameHudBar::OnDiamond)
      .Action("OnPraisePanel", &GameHudBar::OnPraisePanel)
      .Action("Test", &GameHudBar::Test)
      .Action("Reset", &GameHudBar::Reset);
}

void GameHudBar::OnEnable() {
  // The bar's numbers start after the icon that says it counts experience.
  if (kindIcon && kExpKind < kindIcons.Count()) EngineEx::SetSprite(kindIcon, kindIcons[kExpKind]);
  // They start right of where the icon ends, whatever its place on the bar: 44 pixels in, a long count such as
  // 2606/4100 ran under its right half.
  const auto words = expText && kindIcon ? expText->GetNode().GetComponent<engine::RectTransform>() : nullptr;
  if (const auto icon = words ? kindIcon->GetNode().GetRect() : nullptr) {
    const float iconEnd = icon->AnchoredPosition().x + icon->SizeDelta().x * (1 - icon->Pivot().x);
    words->SetOffsetMin({std::max(kKindIconRoom, iconEnd + kKindIconGap), words->OffsetMin().y});
  }
  KeepScores();
  focus_.reset();
  meaning_ = kNoMeaning;
  marksLevel_ = 0;
  enabledAt_ = engine::Time::Now();
  if (gainAnim) gainAnim->GetNode().SetActive(false);
  if (spentAnim) spentAnim->GetNode().SetActive(false);
  if (diamondSpentAnim) diamondSpentAnim->GetNode().SetActive(false);
  if (lead) lead->SetActive(false);
  RefreshUI();
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::PlayerLevelChange, {this, &GameHudBar::RefreshPlayerLevel});
  events.Add(this, MsgType::PlayerExpChange, {this, &GameHudBar::OnExpChange});
  events.Add(this, MsgType::PlayerScoreChange, {this, &GameHudBar::OnScoreChange});
  // The pill follows the card's roll; a card's first number may also tell a gain that waited for it.
  events.Add(this, MsgType::LevelCardScoreShown, {this, &GameHudBar::OnCardScoreShown});
  events.Add(this, MsgType::GoldChange, {this, &GameHudBar::OnGoldChange});
  events.Add(this, MsgType::DiamondChange, {this, &GameHudBar::OnDiamondChange});
  events.Add(this, MsgType::PraiseChange, {this, &GameHudBar::RefreshPraise});
  events.Add(this, MsgType::PraisePointChange, {this, &GameHudBar::RefreshPraise});
  events.Add(this, MsgType::PraiseRollChange, {this, &GameHudBar::OnPraiseRoll});
  events.Add(this, MsgType::FlyEffectOver, {this, &GameHudBar::OnFlyEffectOver});
  Korvel::LocalizationManager::Listen({this, &GameHudBar::OnLanguageChange});
}

void GameHudBar::OnDisable() {
  game::event().RemoveAll(this);
  Korvel::LocalizationManager::Unlisten({this, &GameHudBar::OnLanguageChange});
}

void GameHudBar::OnLevelPanel() { Korvel::UIManager::Instance().Show<PlayerLevelPanel>(); }

// The counters open their shops once the shop is open, and until then what the player holds.
void GameHudBar::OnGoldDetails() {
  if (!ShopGoodsPanels::OpenMoney()) ShowDetails(PropsManager::ItemId::Cash);
}

void GameHudBar::OnDiamondDetails() {
  if (!ShopGoodsPanels::OpenDiamonds()) ShowDetails(PropsManager::ItemId::Diamond);
}

void GameHudBar::OnGold() { ShopGoodsPanels::OpenMoney(/*isShowTips=*/true); }

// The bar shows no power counter of its own; a template may still put the power shop beside it.
void GameHudBar::OnAp() { ShopGoodsPanels::OpenEnergy(/*isShowTips=*/true); }

void GameHudBar::OnDiamond() { ShopGoodsPanels::OpenDiamonds(/*isShowTips=*/true); }

void GameHudBar::ShowDetails(int item) {
  PropsManager& props = PropsManager::Instance();
  props.OnOpenTipsPanel(item, props.GetPropsCount(item), ItemSource::Other);
}

void GameHudBar::OnPraisePanel() {
  if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Praise, /*isShowTips=*/true)) {
    Korvel::UIManager::Instance().Show("PraisePanel");
  }
}

void GameHudBar::Test() {
  constexpr int kTestGold = 10000;
  if (testPos) goldText->Fly(kTestGold, testPos->Position(), {});
}

void GameHudBar::Reset() { goldText->Set(GameData::Instance().GetGold()); }

void GameHudBar::RefreshUI() {
  RefreshPlayerLevel();
  diamondText->Set(GameData::Instance().GetDiamond());
  goldText->Set(GameData::Instance().GetGold());
  RefreshPraise();
}

void GameHudBar::RefreshPlayerLevel() {
  const Korvel::PlayerLevelConfig& row = *Levels().PlayerLevelConfig();
  ShowRank(row, levelIcon, star);
  EngineEx::SetSprite(levelBgIcon, row.icon_bg);
  ShowExp(Levels().PlayerLevel(), Levels().PlayerExp());
  expRoll->Set(Levels().PlayerExp());
}

void GameHudBar::RefreshPraise() { praiseText->SetText(PraiseManager::Instance().GetPraiseRateStr()); }

// The bar is the experience bar: its fill and its numbers are always the experience against what the level asks,
// also while a flight fills the old level and wraps into the new one.
void GameHudBar::ShowExp(int level, int exp) {
  shownLevel_ = level;
  shownExp_ = exp;
  const int need = Levels().GetUpLevelNeedExp(level);
  levelText->SetText(std::to_string(level));
  levelSlider->SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1);
  if (expText) {
    if (need <= 0) {
      expText->SetText(std::to_string(exp));
    } else {
      expText->SetText(kindIcon ? fmt::format("{}/{}", exp, need)
                                : engine::Format(engine::Texts::Get(kExpText), exp, need));
    }
  }
  ShowHolder();
}

// The next level also waits for every score's mark. The pill under the stars names, with its icon and its own numbers,
// the score that holds it back the most, or a score that has just grown for a few seconds, so that a purchase is seen
// to add to it; once every mark is met it says that the level is due. At the last level there is nothing to name.
void GameHudBar::ShowHolder() {
  if (!holds) return;
  const bool due = Levels().IsCheckUpLevel();
  const bool grew = focus_ && engine::Time::Now() < focusUntil_;
  const std::optional<ScoreType> named = due ? std::nullopt : grew ? focus_ : FurthestBehind();
  const int meaning = due ? 0 : named ? static_cast<int>(*named) : -1;
  if (meaning != meaning_) {
    if (due) marksLevel_ = Levels().PlayerLevel() + 1;  // the marks bring it before the experience does
    // Not as the pill first shows, nor as it leaves a score that a new game handed out as it started.
    const bool settled = meaningAt_ - enabledAt_ >= kSettleSeconds;
    if (due || (settled && meaning_ > 0 && meaning > 0)) OfferLead(kWayLead);
    meaning_ = meaning;
    meaningAt_ = engine::Time::Now();
  }
  holds->SetActive(due || named);
  if (holdsIcon) holdsIcon->GetNode().SetActive(!due);
  if (!holdsText) return;
  if (due) return holdsText->SetText(engine::Format(engine::Texts::Get(kDueText), Levels().PlayerLevel() + 1));
  if (!named) return;
  const ScoreType type = *named;
  const int mark = LevelScoreThreshold(*Levels().PlayerLevelConfig(), type);
  if (holdsIcon && static_cast<int>(type) - 1 < kindIcons.Count())
    EngineEx::SetSprite(holdsIcon, kindIcons[static_cast<int>(type) - 1]);
  // While the level's score card rolls a gain of this score up, the pill reads the card's number, never one ahead.
  const auto card = Korvel::UIManager::Instance().FindUI<PlayerLevelDetailPanel>();
  const int score = (card ? card->ShownScore(type) : std::nullopt).value_or(CountedScore(type));
  // The words name the score beside its icon: the icon alone was read as the level's own count.
  const std::string kind = engine::Texts::Get(kScoreKindText[static_cast<int>(type) - 1]);
  holdsText->SetText(engine::Format(engine::Texts::Get(kScoreText), kind, score, mark));
}

void GameHudBar::OfferLead(int lead) {
  if (!this->lead || LeadSeen(lead) || leadKind_ == kMarksLead) return;
  leadKind_ = lead;
  leadShown_ = 0;
}

// The note waits for a calm home screen, so that no window hides it and it covers nothing that a window asks for.
void GameHudBar::RefreshLead() {
  const int level = Levels().PlayerLevel();
  // A level that its marks brought is told of once it has come, with its card closed.
  if (marksLevel_ > 0 && level >= marksLevel_) {
    if (level == marksLevel_) OfferLead(kMarksLead);
    marksLevel_ = 0;
  }
  const bool panel = static_cast<bool>(Korvel::UIManager::Instance().FindUI<PlayerLevelPanel>());
  if (panel && !LeadSeen(kWayLead)) GameData::FlagData()->SetFlag(FlagDefine::TopBarLesson, kWayLead, 1);
  if (leadKind_ == 0) return;
  if (panel || LeadSeen(leadKind_)) return EndLead();
  const bool show = GameDataHelp::Instance().GetPlayerLevelConfigByLevel(level + 1) && LessonPacer::IsHomeCalm();
  lead->SetActive(show);
  if (!show) return;
  const int need = Levels().GetUpLevelNeedExp(level);
  if (leadText) {
    leadText->SetText(leadKind_ == kMarksLead
                          ? engine::Format(engine::Texts::Get(kLeadMarksText), level, level + 1, need)
                          : engine::Format(engine::Texts::Get(kLeadText), level + 1, need));
  }
  leadShown_ += engine::Time::DeltaTime();
  if (leadShown_ >= kLeadSeconds) EndLead();
}

// The note of a level that its marks brought also says the rule, so that the first note has nothing left to say.
void GameHudBar::EndLead() {
  GameData::FlagData()->SetFlag(FlagDefine::TopBarLesson, leadKind_, 1);
  if (leadKind_ == kMarksLead) GameData::FlagData()->SetFlag(FlagDefine::TopBarLesson, kWayLead, 1);
  leadKind_ = 0;
  if (lead) lead->SetActive(false);
}

void GameHudBar::KeepScores() {
  stillToShow_ = ResearchNoticePanel::FlavourStillToShow();
  for (const ScoreType type : {ScoreType::Decor, ScoreType::Recipe, ScoreType::Staff})
    scores_[static_cast<int>(type) - 1] = CountedScore(type);
}

// What was added rises beside the pill that names the score, in the colour of gains, and the score's icon and the star
// that the level lights next give a little bounce: the adding that Rosa speaks of is seen where she points.
void GameHudBar::ShowGain(ScoreType type, int gain) {
  focus_ = type;
  focusUntil_ = engine::Time::Now() + kGainSeconds;
  if (gainText && gainAnim) {
    gainText->SetText(fmt::format("+{}", gain));
    gainAnim->GetNode().SetActive(true);
    gainAnim->Restart();
    game::timer().Cancel(gainTimer_);
    gainTimer_ = game::timer().Once(this, gainAnim->Length(), {this, [this] { gainAnim->GetNode().SetActive(false); }});
  }
  const auto bounce = [](engine::Node& node) { engine::Tweens::PunchScaleAfresh(node, {0.3f, 0.3f, 0}, 0.4f); };
  if (holdsIcon) bounce(holdsIcon->GetNode());
  const int next = Levels().PlayerLevelConfig()->star;  // the first star still dark
  if (star && next >= 0 && next < star->GetNode().ChildCount()) bounce(*star->GetNode().Child(next));
}

// The praise tier and the name of the score on the pill are words of the language.
void GameHudBar::OnLanguageChange() {
  RefreshPraise();
  OnScoreChange();
}

void GameHudBar::OnCardScoreShown() { OnScoreChange(); }

void GameHudBar::OnScoreChange() {
  // The score that grew the most is the one to name.
  std::optional<std::pair<ScoreType, int>> grown;
  for (const ScoreType type : {ScoreType::Decor, ScoreType::Recipe, ScoreType::Staff}) {
    const int gain = CountedScore(type) - scores_[static_cast<int>(type) - 1];
    if (gain > 0 && (!grown || gain > grown->second)) grown = std::pair{type, gain};
  }
  KeepScores();
  if (grown && IsActiveAndEnabled()) ShowGain(grown->first, grown->second);
  expRoll->IsFlying() ? ShowHolder() : ShowExp(Levels().PlayerLevel(), Levels().PlayerExp());
}

// A level that experience raises is stored before the experience left over, and some experience is stored without a
// word, such as a new dish's: the bar shows what is stored by the end of the frame, never the count of a level gone.
// While icons fly in, it shows them arrive and catches up with their last.
void GameHudBar::LateUpdate() {
  // Flavour that waited for its card is counted with the card (which tells the pill itself), or once its dishes are
  // dropped unshown, as a research panel that closes drops them: then without a gain, as nothing told of it.
  if (const int still = ResearchNoticePanel::FlavourStillToShow(); still != stillToShow_) {
    stillToShow_ = still;
    KeepScores();
    ShowHolder();
  }
  RefreshLead();
  // Once a grown score has been named long enough, the pill goes back to what holds the level back.
  if (focus_ && engine::Time::Now() >= focusUntil_) {
    focus_.reset();
    ShowHolder();
  }
  if (expRoll->IsFlying()) return;
  if (shownLevel_ != Levels().PlayerLevel() || shownExp_ != Levels().PlayerExp()) RefreshPlayerLevel();
}

std::optional<engine::Vec3> GameHudBar::FlightStart(engine::Vec3 position, int code) const {
  if (code > 0 && !filter.empty() && !filter.Contains(code)) return {};
  if (!UtilTool::IsScenePos(position)) return position;
  if (!UtilTool::IsInScreen(*engine::Camera::Main(), position)) return {};
  return UtilTool::GetScreenToUIPos(position, GetNode());
}

namespace {

// Icons that a bill or a dish sends up from the restaurant fly under the bubbles over it, whose words and buttons they
// would hide on their way in a busy hall, and over the widgets of the screen, such as this bar, again.
bool FromWorld(RollAndFly& counter, engine::Vec3 position) {
  if (!UtilTool::IsScenePos(position)) return false;
  const auto huds = Korvel::UIManager::Instance().FindUI<HudPanel>();
  const auto overWidgets = [](engine::Vec2 at) {
    const std::vector<engine::Rect> edges = HudEdges::ShownEdges();
    return std::any_of(edges.begin(), edges.end(), [&](const engine::Rect& edge) { return edge.Contains(at); });
  };
  counter.SetFromWorld({huds ? huds->GetNode().FindDeep("flights") : nullptr, overWidgets});
  return true;
}

}  // namespace

void GameHudBar::FlyTo(RollAndFly& counter, int amount, engine::Vec3 position, int code) const {
  const auto start = FlightStart(position, code);
  if (!start) return counter.Set(amount);
  const bool fromWorld = FromWorld(counter, position);
  counter.Fly(amount, *start, {}, fromWorld);
}

void GameHudBar::OnGoldChange(engine::Vec3 position, int code) {
  if (Korvel::UIManager::Instance().FindUI("MonopolyPanel")) {
    goldText->Set(GameData::Instance().GetGold());
    return;
  }
  const int gold = GameData::Instance().GetGold();
  if (!ShowSpent(*goldText, gold, spentText, spentAnim, spentTimer_)) FlyTo(*goldText, gold, position, code);
}

// A spend is seen to go: the price drops away under the counter, and the counter counts down to what is left. Gold
// and diamonds go alike, so that a one-tap purchase never passes unseen.
bool GameHudBar::ShowSpent(RollAndFly& counter, int now, engine::Ref<engine::Label> text,
                           engine::Ref<engine::ClipPlayer> anim, Core::Timer::TimerRef& timer) {
  const int spent = counter.Target() - now;
  if (spent <= 0) return false;
  counter.CountDown(now);
  if (!text || !anim) return true;
  text->SetText("-" + UtilTool::GetGoldStr(spent, /*isCost=*/true));
  anim->GetNode().SetActive(true);
  anim->Restart();
  game::timer().Cancel(timer);
  timer = game::timer().Once(this, anim->Length(), {this, [anim] { anim->GetNode().SetActive(false); }});
  return true;
}

void GameHudBar::OnDiamondChange(engine::Vec3 position, int code) {
  const int diamonds = GameData::Instance().GetDiamond();
  if (!ShowSpent(*diamondText, diamonds, diamondSpentText, diamondSpentAnim, diamondSpentTimer_))
    FlyTo(*diamondText, diamonds, position, code);
}

void GameHudBar::OnPraiseRoll(engine::Vec3 position, int count) {
  const auto start = FlightStart(position, count);
  if (!start) return RefreshPraise();
  const bool fromWorld = FromWorld(*praiseRoll, position);
  praiseRoll->Play(count, *start, {}, fromWorld);
}

void GameHudBar::OnExpChange(engine::Vec3 position, int gained) {
  const auto from = FlightStart(position, gained);
  if (!from) return RefreshPlayerLevel();
  int level = Levels().PlayerLevel();
  int start = Levels().PlayerExp() - gained;
  if (start < 0 && level > 1) start += Levels().GetUpLevelNeedExp(--level);
  const int end = start + gained;
  // The number never counts back. Experience that the bar shows already, such as a new dish's, stored when the dish
  // came and flown in when its card shows, or a gain that another flight is still bringing in, flies in from where the
  // bar stands.
  if (shownLevel_ == level && shownExp_ > start) start = std::min(shownExp_, end);
  ShowExp(level, start);
  expRoll->Set(start);
  const bool fromWorld = FromWorld(*expRoll, position);
  // What the bar shows already still flies in from where it was earned, its number standing.
  if (start >= end) return expRoll->Play(gained, *from, {}, fromWorld);
  expRoll->Fly(end, *from, {}, fromWorld);
}

// While the icons of a level-up arrive, the bar first fills the old level and then wraps.
void GameHudBar::OnFlyEffectOver(engine::Ref<RollAndFly> counter) {
  if (counter != expRoll) return;
  if (!expRoll->IsFlying()) return RefreshPlayerLevel();
  const int level = Levels().PlayerLevel();
  const int shown = expRoll->CurValue();
  if (shown <= Levels().PlayerExp() || level == 1) return ShowExp(level, shown);
  const int oldNeed = Levels().GetUpLevelNeedExp(level - 1);
  shown < oldNeed ? ShowExp(level - 1, shown) : ShowExp(level, shown - oldNeed);
}

void FunctionCheck::FunctionItem::Describe(engine::Type<FunctionItem>& fields) {
  fields.Required("type", &FunctionItem::type)
      .Field("node", &FunctionItem::node)
      .Field("isShow", &FunctionItem::isShow);
}

void FunctionCheck::Describe(engine::Type<FunctionCheck>& type) { type.Field("items", &FunctionCheck::items); }

void FunctionCheck::OnEnable() {
  Refresh();
  game::event().Add(this, MsgType::RestBtnState, {this, &FunctionCheck::Refresh});
}

void FunctionCheck::OnDisable() { game::event().RemoveAll(this); }

// Until the game has worked its features out, each counts as closed.
void FunctionCheck::Refresh() {
  const auto isOpen = [](FunctionOpenId feature) {
    return FunctionMgr::HasInstance() && FunctionMgr::Instance().GetFunctionOpenState(feature);
  };
  for (const FunctionItem& item : items) {
    if (item.node) item.node->SetActive(isOpen(item.type) == item.isShow);
  }
}
