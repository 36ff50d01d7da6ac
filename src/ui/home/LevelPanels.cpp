#include "ui/home/LevelPanels.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/tasks/TaskManager.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/staff/StaffPanel.h"

namespace {

LevelManager& Levels() { return LevelManager::Instance(); }

LevelManager::Row RowOf(int level) { return GameDataHelp::Instance().GetPlayerLevelConfigByLevel(level); }

// Full when nothing is needed.
float Share(int have, int need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1; }

constexpr int kNextLevelNeedsText = 2147001;
constexpr int kReadyText = 2147005;
constexpr int kTopLevelText = 2147006;
constexpr int kExpWayText = 2147082;     // "{1} more experience, or all three marks below: ... level {0}"
constexpr int kStarsNoteText = 2147083;  // "Each level lights a star: {0} of {1} as {2}. ..."

// What to do about a score that holds the next level back.
int HoldText(ScoreType type) {
  switch (type) {
    case ScoreType::Decor: return 2147002;
    case ScoreType::Recipe: return 2147003;
    case ScoreType::Staff: return 2147004;
  }
  return 0;
}

constexpr int kExpSourcesText = 2147131;         // where experience comes from, and what serving brings instead
constexpr int kStaffOpenWithTaskText = 2147132;  // "Staff and Recruit open with the story task “{0}” ..."
constexpr int kStaffOpenInTasksText = 2147133;   // "... open after {0} story tasks, the last “{1}” ..."
constexpr int kStaffOpenLaterText = 2147134;     // "... open later ({0}) ..."

// The staff mark asks for staff at work, which nobody can recruit or post while recruiting is shut: the line says what
// opens it rather than send the player to a locked button.
std::string StaffHoldLine() {
  FunctionMgr& features = FunctionMgr::Instance();
  if (features.GetFunctionOpenState(FunctionOpenId::Recruit)) return engine::Texts::Get(HoldText(ScoreType::Staff));
  const FunctionMgr::Row row = features.ConditionOf(FunctionOpenId::Recruit);
  const auto task = row && row->type == static_cast<int>(FunctionOpenType::TaskId)
                        ? TaskManager::Instance().GetTaskData(row->param)
                        : nullptr;
  if (task && task->cfg) {
    const std::string name = Korvel::LocalizationManager::GetString(task->cfg->info);
    const int toGo = TaskManager::Instance().GetStoryTaskList(row->param);
    return toGo > 1 ? engine::Format(engine::Texts::Get(kStaffOpenInTasksText), toGo, name)
                    : engine::Format(engine::Texts::Get(kStaffOpenWithTaskText), name);
  }
  return engine::Format(engine::Texts::Get(kStaffOpenLaterText), features.LockText(FunctionOpenId::Recruit));
}

std::string HoldLine(ScoreType type) {
  return type == ScoreType::Staff ? StaffHoldLine() : engine::Texts::Get(HoldText(type));
}

}  // namespace

int LevelScoreThreshold(const Korvel::PlayerLevelConfig& level, ScoreType type) {
  switch (type) {
    case ScoreType::Decor: return level.build;
    case ScoreType::Recipe: return level.food;
    case ScoreType::Staff: return level.staff;
  }
  return 0;
}

int LevelScoreOf(ScoreType type) {
  return type == ScoreType::Staff ? StaffManager::Instance().GetAllStaffScore()
                                  : LevelManager::Instance().GetLevelScore(type);
}

std::vector<ScoreType> ScoresHoldingBack(const Korvel::PlayerLevelConfig& level) {
  std::vector<ScoreType> behind;
  for (const ScoreType type : {ScoreType::Decor, ScoreType::Recipe, ScoreType::Staff}) {
    if (LevelScoreOf(type) < LevelScoreThreshold(level, type)) behind.push_back(type);
  }
  std::stable_sort(behind.begin(), behind.end(), [&](ScoreType a, ScoreType b) {
    return Share(LevelScoreOf(a), LevelScoreThreshold(level, a)) <
           Share(LevelScoreOf(b), LevelScoreThreshold(level, b));
  });
  return behind;
}

void ShowRank(const Korvel::PlayerLevelConfig& level, engine::Ref<engine::Image> icon,
              engine::Ref<Korvel::StarLevelSlider> stars) {
  if (icon) EngineEx::SetSprite(icon, level.icon);
  if (!stars) return;
  stars->SetMax(level.max_star);
  stars->SetValue(Share(level.star, level.max_star));
  stars->Refresh();
}

void ScoreCell::Describe(engine::Type<ScoreCell>& type) {
  type.Required("scoreType", &ScoreCell::scoreType)
      .Required("slider", &ScoreCell::slider)
      .Field("sliderText", &ScoreCell::sliderText)
      .Field("isPlayerLevel", &ScoreCell::isPlayerLevel)
      .Field("targetText", &ScoreCell::targetText)
      .Field("metMark", &ScoreCell::metMark)
      .Action("OnFacility", &ScoreCell::OnFacility)
      .Action("OnStaff", &ScoreCell::OnStaff);
}

void ScoreCell::OnEnable() {
  RefreshUI();
  game::event().Add(this, MsgType::PlayerScoreChange, {this, &ScoreCell::RefreshUI});
}

void ScoreCell::OnDisable() { game::event().RemoveAll(this); }

void ScoreCell::OnShow(LevelManager::Row level) {
  _levelConfig = level;
  RefreshUI();
}

void ScoreCell::RefreshUI() {
  const LevelManager::Row level = isPlayerLevel ? Levels().PlayerLevelConfig() : _levelConfig;
  if (!level) return;
  const int score = LevelScoreOf(scoreType);
  const int need = LevelScoreThreshold(*level, scoreType);
  if (sliderText) sliderText->SetText(std::to_string(score));
  // The bar carries the score; beside it stands what the level asks, and a tick once that is reached.
  if (targetText) targetText->SetText(fmt::format("/{}", need));
  if (metMark) metMark->SetActive(score >= need);
  EngineEx::SetSprite(slider->fill->GetComponent<engine::Image>(),
                      score < need ? "ui_common_9p_pro_b_green" : "ui_common_9p_pro_a_green");
  slider->SetValue(Share(score, need));
}

void ScoreCell::OnFacility() {
  const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig();
  if (scoreType != ScoreType::Decor || !cheapest) return;
  if (cheapest->preID > 0) return StorePanel::Open(cheapest);
  StorePanel::Open(GameDataHelp::Instance().GetFacilityAreaMap(cheapest->sub_id));
}

void ScoreCell::OnStaff() {
  if (scoreType != ScoreType::Staff) return;
  const bool postFree = StaffManager::Instance().IsHaveNoneWork();
  const FunctionOpenId feature = postFree ? FunctionOpenId::Staff : FunctionOpenId::Recruit;
  // A feature not yet open says so with its own toast.
  if (!FunctionMgr::Instance().GetFunctionOpenState(feature, true)) return;
  StaffPanel::Open(postFree ? StaffPanelType::Assign : StaffPanelType::Recruit);
}

void PlayerLevelPanel::Describe(engine::Type<PlayerLevelPanel>& type) {
  using Self = PlayerLevelPanel;
  type.Base<BaseUI>()
      .Required("levelText", &Self::levelText)
      .Required("expText", &Self::expText)
      .Required("descText", &Self::descText)
      .Required("levelNameText", &Self::levelNameText)
      .Required("previewText", &Self::previewText)
      .Required("expSlider", &Self::expSlider)
      .Required("levelIcon", &Self::levelIcon)
      .Field("levelBgIcon", &Self::levelBgIcon)
      .Field("star", &Self::star)
      .Required("scoreList", &Self::scoreList)
      .Required("limit", &Self::limit)
      .Required("preview", &Self::preview)
      .Field("goalText", &Self::goalText)
      .Field("holdText", &Self::holdText)
      .Field("expNoteText", &Self::expNoteText)
      .Field("levelUpButton", &Self::levelUpButton)
      .Field("starsNoteText", &Self::starsNoteText)
      .Action("OnLevelUp", &Self::OnLevelUp)
      .Action("OnNext", &Self::OnNext)
      .Action("OnPream", &Self::OnPream)
      .Action("OnOpenCheckPanel", &Self::OnOpenCheckPanel);
}

void PlayerLevelPanel::OnEnable() {
  BaseUI::OnEnable();
  game::event().Add(this, MsgType::FacilityUnlock,
                    {this, [this](engine::Shared<FacilityData>) { OnFacilityBought(); }});
  game::event().Add(this, MsgType::PlayerScoreChange, {this, &PlayerLevelPanel::Refresh});
  game::event().Add(this, MsgType::PlayerExpChange, {this, &PlayerLevelPanel::Refresh});
  game::event().Add(this, MsgType::PlayerLevelChange, {this, &PlayerLevelPanel::OnLevelChange});
}

// The store closes on a purchase and the view glides to what was bought: with this panel left standing, the player
// would see the glide and the new thing come only behind it.
void PlayerLevelPanel::OnFacilityBought() {
  if (Korvel::UIManager::Instance().FindUI<StorePanel>()) Hide();
}

void PlayerLevelPanel::OnLevelChange() { Browse(_playerLevel == _levelInHand ? Levels().PlayerLevel() : _playerLevel); }

void PlayerLevelPanel::OnDisable() {
  game::event().RemoveAll(this);
  BaseUI::OnDisable();
}

void PlayerLevelPanel::Browse(int level) {
  const LevelManager::Row row = RowOf(level);
  if (!row) return;
  _playerLevel = level;
  _levelInHand = Levels().PlayerLevel();
  const int exp = Levels().PlayerExp();
  const int need = Levels().GetUpLevelNeedExp(level);
  levelText->SetText(std::to_string(Levels().PlayerLevel()));
  expText->SetText(fmt::format("{}/{}", exp, need < 0 ? exp : need));
  expSlider->SetValue(Share(exp, need));
  ShowExpNote(level, exp, need);
  ShowRank(*row, levelIcon, star);
  if (levelBgIcon) EngineEx::SetSprite(levelBgIcon, row->icon_bg);
  descText->SetTextId(row->des);
  levelNameText->SetTextId(row->name);
  // The stars count the levels of the title: one lights with each level, and a new title starts them again.
  if (starsNoteText) {
    starsNoteText->SetText(
        engine::Format(engine::Texts::Get(kStarsNoteText), row->star, row->max_star, engine::Texts::Get(row->name)));
  }

  const bool isReached = level <= Levels().PlayerLevel();
  limit->SetActive(isReached);
  preview->SetActive(!isReached);
  if (!isReached) return previewText->SetTextId(row->preview);
  for (const auto& bar : scoreList) bar->OnShow(row);
  ShowWhatHolds(level);
}

// Experience is the other way up: the bar says how much more of it brings the next level, whatever the scores.
void PlayerLevelPanel::ShowExpNote(int level, int exp, int need) {
  if (!expNoteText) return;
  const bool shows = need > 0 && level == Levels().PlayerLevel() && RowOf(level + 1);
  expNoteText->GetNode().SetActive(shows);
  // Serving pays gold and no experience, which a player watching the bar after a meal would not guess.
  if (shows) {
    expNoteText->SetText(engine::Format(engine::Texts::Get(kExpWayText), level + 1, std::max(need - exp, 0)) + "\n" +
                         engine::Texts::Get(kExpSourcesText));
  }
}

void PlayerLevelPanel::ShowWhatHolds(int level) {
  const LevelManager::Row row = RowOf(level);
  const bool isTop = !RowOf(level + 1);
  if (goalText) {
    goalText->SetText(isTop ? engine::Texts::Get(kTopLevelText)
                            : engine::Format(engine::Texts::Get(kNextLevelNeedsText), level + 1));
  }
  // With all three marks reached the level is due, and this panel leads to its card rather than leaving the player to
  // find it behind the close button.
  const bool isDue = !isTop && level == Levels().PlayerLevel() && Levels().IsCheckUpLevel();
  if (levelUpButton) levelUpButton->SetActive(isDue);
  if (!holdText) return;
  // Only the level in hand can be held back; a level passed long ago asked for what is now had.
  holdText->GetNode().SetActive(!isTop && level == Levels().PlayerLevel());
  // The first line names the score that the top bar names, which is why the bar shows that one.
  std::string lines;
  for (const ScoreType type : ScoresHoldingBack(*row)) {
    if (!lines.empty()) lines += "\n";
    lines += HoldLine(type);
  }
  holdText->SetText(lines.empty() ? engine::Texts::Get(kReadyText) : lines);
}

void PlayerLevelPanel::OnLevelUp() {
  if (!Levels().IsCheckUpLevel()) return Refresh();
  Hide();
  Korvel::UIManager::Instance().Show<PlayerLevelupPanel>();
}

void PlayerLevelPanel::OnOpenCheckPanel() {
  if (SkipMgr::LookAtCheckpoint()) Hide();
}

void PlayerLevelupPanel::Describe(engine::Type<PlayerLevelupPanel>& type) {
  using Self = PlayerLevelupPanel;
  type.Base<BaseUI>()
      .Required("levelText", &Self::levelText)
      .Required("levelText2", &Self::levelText2)
      .Required("desc1Text", &Self::desc1Text)
      .Required("desc2Text", &Self::desc2Text)
      .Field("levelIcon", &Self::levelIcon)
      .Field("levelIcon2", &Self::levelIcon2)
      .Field("star1", &Self::star1)
      .Field("star2", &Self::star2)
      .Field("numberText", &Self::numberText)
      .Field("numberText2", &Self::numberText2)
      .Field("confirmText", &Self::confirmText)
      .Field("bringsTitle", &Self::bringsTitle)
      .Field("bringsText", &Self::bringsText)
      .Action("OnUpLevel", &Self::OnUpLevel);
}

void PlayerLevelupPanel::OnShow(const std::any& arg) {
  const auto* reached = std::any_cast<Reached>(&arg);
  reached_ = reached != nullptr;
  const int from = reached ? reached->from : Levels().PlayerLevel();
  const int to = reached ? Levels().PlayerLevel() : from + 1;
  if (!RowOf(from) || !RowOf(to)) return Hide();
  const Korvel::PlayerLevelConfig& now = *RowOf(from);
  const Korvel::PlayerLevelConfig& next = *RowOf(to);
  levelText->SetTextId(now.name);
  desc1Text->SetTextId(now.des);
  ShowRank(now, levelIcon, star1);
  levelText2->SetTextId(next.name);
  desc2Text->SetTextId(next.des);
  ShowRank(next, levelIcon2, star2);
  // A rank keeps its name for several levels: the numbers show what changes.
  constexpr int kLevelText = 9042;
  const std::string levelFormat = Korvel::LocalizationManager::GetString(kLevelText);
  if (numberText) numberText->SetText(engine::Format(levelFormat, from));
  if (numberText2) numberText2->SetText(engine::Format(levelFormat, to));
  // Every level-up has this one card, with one button: for a level that the scores have made due its tap raises the
  // level, for one that has come already it closes the card, and to the player both are the same "OK" to a level won.
  constexpr int kOkText = 700;
  if (confirmText) confirmText->SetText(Korvel::LocalizationManager::GetString(kOkText));
  ShowWhatComes(from, to);
}

// A rank's name and story stay the same over several levels; what each level reached opens, as its row's preview says,
// is what this card tells the player.
void PlayerLevelupPanel::ShowWhatComes(int from, int to) {
  constexpr int kNewAtText = 2147018;  // "New at level {0}"
  std::string opens;
  for (int level = from + 1; level <= to; ++level) {
    const LevelManager::Row row = RowOf(level);
    if (!row || row->preview <= 0) continue;
    if (!opens.empty()) opens += "\n";
    opens += Korvel::LocalizationManager::GetString(row->preview);
  }
  if (bringsTitle) {
    bringsTitle->GetNode().SetActive(!opens.empty());
    bringsTitle->SetText(engine::Format(Korvel::LocalizationManager::GetString(kNewAtText), to));
  }
  if (bringsText) {
    bringsText->GetNode().SetActive(!opens.empty());
    bringsText->SetText(opens);
  }
}

void PlayerLevelupPanel::OnUpLevel() {
  if (!std::exchange(reached_, false)) {
    Levels().SetPlayerUpLevel(1);
    // This card was the moment of whatever experience had raised as well.
    Levels().ForgetLevelReachedByExperience();
  }
  Hide();
}

namespace {

constexpr float kFlightSeconds = 1.15f;
// A number that lands late, after its icons' flight, is still read, with the words that come with it, before the card
// goes.
constexpr float kLandedSeconds = 0.6f;
constexpr int kScoreKindText[] = {110, 111, 112};

}  // namespace

void PlayerLevelDetailPanel::Describe(engine::Type<PlayerLevelDetailPanel>& type) {
  using Self = PlayerLevelDetailPanel;
  type.Base<BaseUI>()
      .Required("anim", &Self::anim)
      .Required("levelAnim", &Self::levelAnim)
      .Field("overPanelAnim", &Self::overPanelAnim)
      .Required("addScoreAnim", &Self::addScoreAnim)
      .Required("scoreObj", &Self::scoreObj)
      .Required("slider", &Self::slider)
      .Required("curText", &Self::curText)
      .Required("maxText", &Self::maxText)
      .Required("addScoreText", &Self::addScoreText)
      .Required("typeText", &Self::typeText)
      .Required("scoreImg", &Self::scoreImg)
      .Required("scoreTemp", &Self::scoreTemp)
      .Required("scoreFly", &Self::scoreFly)
      .Required("typeIconPath", &Self::typeIconPath)
      .Field("needText", &Self::needText)
      .Field("closePanelTime", &Self::closePanelTime)
      .Field("sliderTime", &Self::sliderTime);
}

void PlayerLevelDetailPanel::Awake() {
  BaseUI::Awake();
  scoreFly->Init();
}

void PlayerLevelDetailPanel::OnShow(const std::any& arg) {
  const auto* gain = std::any_cast<LevelScoreGain>(&arg);
  if (!gain) return;
  flyPos = gain->flypos;
  _rollTime = 0;
  PlaceCard();
  Fill(gain->type, gain->cur, gain->score);
}

bool PlayerLevelDetailPanel::PanelIsOpen() const {
  return !overPanelAnim.empty() && Korvel::UIManager::Instance().GetLayerCount("HomePanel") > 1;
}

void PlayerLevelDetailPanel::PlaceCard() {
  const bool overPanel = PanelIsOpen();
  closeClip_ = overPanel ? overPanelAnim : levelAnim;
  // On the home screen the card hangs below the top bar and the pills under it; over a panel, whose title ribbon starts
  // right below the bar, it stands on the foot of the screen, over the feature buttons that the panel has put out of
  // reach meanwhile. Neither way does it lie over the top bar's counters.
  if (const auto rect = anim->GetNode().GetRect()) {
    const float edge = overPanel ? 0.0f : 1.0f;
    rect->SetAnchors({0.5f, edge}, {0.5f, edge});
    rect->SetPivot({0.5f, edge});
  }
  anim->Stop();
  anim->Sample(closeClip_, 0);
}

void PlayerLevelDetailPanel::RefreshUI(ScoreType type, int cur, int score) {
  type == scoreType ? ShowGain(cur, score) : Fill(type, cur, score);
}

std::optional<int> PlayerLevelDetailPanel::ShownScore(ScoreType type) const {
  if (type != scoreType || _isClosing || !GetNode().IsActiveInHierarchy()) return std::nullopt;
  return shownScore_;
}

void PlayerLevelDetailPanel::TellShownScore() { game::event().Send(MsgType::LevelCardScoreShown); }

// However it goes, by its closing clip or with every panel at once, the card shows no number once it has gone.
void PlayerLevelDetailPanel::OnDisable() {
  BaseUI::OnDisable();
  TellShownScore();
}

// A roll sets the same number on many frames: the top bar hears only of a new one.
void PlayerLevelDetailPanel::ShowNumber(int score) {
  if (shownScore_ == score) return;
  shownScore_ = score;
  curText->SetText(std::to_string(score));
  TellShownScore();
}

std::string PlayerLevelDetailPanel::TypeIcon() const {
  const int index = static_cast<int>(scoreType) - 1;
  return index >= 0 && index < typeIconPath.Count() ? typeIconPath[index] : std::string();
}

void PlayerLevelDetailPanel::Fill(ScoreType type, int cur, int score) {
  scoreType = type;
  EngineEx::SetSprite(scoreImg, TypeIcon());
  EngineEx::SetSprite(scoreTemp, TypeIcon());
  const int most = LevelScoreThreshold(*Levels().PlayerLevelConfig(), type);
  if (const int kind = static_cast<int>(type) - 1; kind >= 0 && kind < std::ssize(kScoreKindText)) {
    maxText->SetText(fmt::format("/{}", most));
    typeText->SetTextId(kScoreKindText[kind]);
  }
  scoreObj->SetActive(false);
  shownScore_.reset();  // a fresh number, also for a score of another kind
  ShowNumber(cur);
  engine::Tweens::Kill(*slider);
  slider->SetMaxValue(most > 0 ? static_cast<float>(most) : 1);
  slider->SetValue(static_cast<float>(cur));
  ShowGain(cur, score);
}

// The bar counts toward the next level: say how much it still lacks, and once the score is enough, that it is, or
// which other scores still hold the level, so that the line never promises a level that another score keeps away.
// The words are a sum of the number above them, so they come only once that number is the score: while a gain flies
// in and rolls up they are blank. Words of the landed score beside a number caught mid-roll ("713/725 +29, enough
// here" over a roll from 698) read as a wrong sum, and words of the rolling number ("108/140, 32 more" over a staff
// score of 120) name a shortfall that the player never has.
void PlayerLevelDetailPanel::ShowNeed(int landing) {
  if (!needText) return;
  constexpr int kEnoughText = 2147014;
  constexpr int kStillNeededText = 2147015;
  constexpr int kOthersHoldText = 2147016;
  constexpr int kListText = 2147017;
  const auto text = [](int id) { return Korvel::LocalizationManager::GetString(id); };
  const Korvel::PlayerLevelConfig& level = *Levels().PlayerLevelConfig();
  const int most = LevelScoreThreshold(level, scoreType);
  const int next = Levels().PlayerLevel() + 1;
  if (landing < most) return needText->SetText(engine::Format(text(kStillNeededText), next, most - landing));
  std::string holders;
  for (const ScoreType other : {ScoreType::Decor, ScoreType::Recipe, ScoreType::Staff}) {
    if (other == scoreType || LevelScoreOf(other) >= LevelScoreThreshold(level, other)) continue;
    const std::string kind = text(kScoreKindText[static_cast<int>(other) - 1]);
    holders = holders.empty() ? kind : engine::Format(text(kListText), holders, kind);
  }
  needText->SetText(holders.empty() ? engine::Format(text(kEnoughText), next)
                                    : engine::Format(text(kOthersHoldText), next, holders));
}

void PlayerLevelDetailPanel::ShowGain(int cur, int score) {
  _time = 0;
  if (std::exchange(_isClosing, false)) {
    game::timer().Cancel(_hideTimer);
    anim->Stop();
    anim->Rewind();
    anim->Sample(closeClip_, 0);
    TellShownScore();
  }
  ++_gain;
  _landed = false;
  _sinceLanded = 0;
  if (needText) needText->SetText("");
  flyPos ? FlyScore(cur, score) : FillBar(cur, score);
}

void PlayerLevelDetailPanel::FlyScore(int cur, int score) {
  const engine::Vec3 from = UtilTool::GetScreenToUIPos(*flyPos, GetNode());
  scoreFly->Set(cur);
  scoreFly->Fly(cur + score, from, TypeIcon());
  game::timer().Once(this, kFlightSeconds, {this, [this, cur, score, gain = _gain] {
                                              if (gain == _gain) FillBar(cur, score);
                                            }});
}

void PlayerLevelDetailPanel::FillBar(int cur, int score) {
  addScoreAnim->Restart();
  scoreObj->SetActive(true);
  addScoreText->SetText(fmt::format("+{}", score));
  const int target = cur + score;
  _rollTime = 0;
  engine::Tweens::Kill(*slider);
  engine::Tweens::Property(*slider, &engine::Slider::Value, &engine::Slider::SetValue, static_cast<float>(target),
                           sliderTime)
      .OnUpdate({this, [this, cur, score] { RollNumber(cur, score); }})
      .OnComplete({this, [this, target, gain = _gain] {
                     // A later gain has its own bar to come: this one's end is not the score.
                     if (gain != _gain) return;
                     ShowNumber(target);
                     ShowNeed(target);
                     _landed = true;
                   }});
}

// The number follows the bar and never counts down; the words under it stay on the landed score.
void PlayerLevelDetailPanel::RollNumber(int cur, int score) {
  const int rolled = static_cast<int>(_rollTime * static_cast<float>(score) / sliderTime);
  ShowNumber(std::max(cur + std::min(score, rolled), shownScore_.value_or(0)));
}

void PlayerLevelDetailPanel::Update() {
  const float step = engine::Time::DeltaTime();
  _time += step;
  _rollTime += step;
  if (_landed) _sinceLanded += step;
  // Two seconds after the last gain, and never before its number has landed and been seen: a gain that flies in first
  // would otherwise fade out on a number short of the score.
  const bool seen = _landed ? _sinceLanded >= kLandedSeconds : _time >= closePanelTime + kFlightSeconds + sliderTime;
  // The panel that the card stood below has closed, often by the purchase that made the gain: the feature buttons at
  // the foot of the screen are in reach again, and the card leaves them. It goes up below the top bar while it still
  // has a number to show; one already fading ends there. A panel that opens under a card below the top bar, as the
  // level panel does when it comes back after a purchase, sends it down to the foot of the screen the same way, off
  // the panel's title and first lines.
  if (!overPanelAnim.empty() && (closeClip_ == overPanelAnim) != PanelIsOpen()) {
    if (_isClosing) {
      game::timer().Cancel(_hideTimer);
      _isClosing = false;
      Hide();
      return;
    }
    PlaceCard();
  }
  if (_time >= closePanelTime && seen && !_isClosing) StartClosing();
}

void PlayerLevelDetailPanel::StartClosing() {
  _isClosing = true;
  TellShownScore();
  anim->Play(closeClip_);
  _hideTimer = game::timer().Once(this, anim->Length(closeClip_), {this, [this] {
                                                                     _isClosing = false;
                                                                     Hide();
                                                                   }});
}
