/*
 * Draws the collections of facilities and dishes, the staff bonds, and the bonuses each has
 * brought. BondsCollectionPage holds the flow that both collections share, and its two subclasses
 * supply the rows and the ownership test. Config rows are loaded once in Awake, while ownership
 * and claims are asked of BondsRules on each draw. A tap on a reward goes from the cell through
 * its delegate to the page, which claims it and refreshes the list. The facility page also keeps
 * the guide's coin target on a cell in view. BondsStaff works apart from these and adds up its
 * bonuses whenever it is enabled.
 */
#include "ui/growth/bonds/BondsPanel.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideStep.h"
#include "game/guide/GuideTargetManager.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "ui/growth/bonds/BondsStaffDetailPanel.h"
#include "ui/growth/bonds/BondsTexts.h"

using namespace BondsTexts;

namespace {

// Follows staff to person to skin, taking the first entry at each step, and gives an empty name as
// soon as a link is missing.
std::string FaceOfStaff(int staffConfigId) {
  auto& help = GameDataHelp::Instance();
  const auto staff = help.GetStaffConfigById(staffConfigId);
  if (!staff || staff->res_id.empty()) return {};
  const auto person = help.GetPersonConfigById(staff->res_id[0]);
  if (!person || person->skin.empty()) return {};
  const auto skin = help.GetSkinConfigById(person->skin[0]);
  return skin ? skin->icon : std::string();
}

}  // namespace

// --- A bonus line ---

void AttributeCell::Describe(engine::Type<AttributeCell>& type) {
  type.Field("nameText", &AttributeCell::nameText)
      .Required("levelText", &AttributeCell::levelText)
      .Required("numberText", &AttributeCell::numberText);
}

// An unknown id leaves the line's texts as they were.
void AttributeCell::SetAttribute(int attrId) {
  row_ = GameDataHelp::Instance().GetAttributeConfigById(attrId);
  if (!row_) return;
  levelText->SetText(UtilTool::GetAttrName(row_->type));
  numberText->SetText(CompAttribute::AttributeValToString(row_));
}

void AttributeCell::SetAttribute(int attrId, int value, float /*percent*/) {
  row_ = GameDataHelp::Instance().GetAttributeConfigById(attrId);
  if (!row_) return;
  // The sum is written the way its last row is.
  Korvel::AttributeConfig sum = *row_;
  // Only the number is replaced, and in a copy, because the config row is shared and must keep its
  // own value. If the row holds 5 and the sum is 12, the line shows 12 in that row's format. The
  // percent argument takes no part.
  sum.attribute = value;
  levelText->SetText(UtilTool::GetAttrName(row_->type));
  numberText->SetText(CompAttribute::AttributeValToString(&sum));
}

void AttributeCell::SetHeading(const std::string& text) {
  if (nameText) nameText->SetText(text);
}

// --- An entry of a collection ---

void BondsEntryCell::Describe(engine::Type<BondsEntryCell>& type) {
  type.Required("rewardButton", &BondsEntryCell::rewardButton)
      .Required("rewardView", &BondsEntryCell::rewardView)
      .Required("icon", &BondsEntryCell::icon)
      .Required("nameText", &BondsEntryCell::nameText)
      .Field("inactiveColor", &BondsEntryCell::inactiveColor)
      .Action("OnTapReward", &BondsEntryCell::OnTapReward);
}

void BondsEntryCell::SetData(int id, const std::string& iconName, int name, bool owned, bool claimed) {
  id_ = id;
  EngineEx::SetSprite(icon, iconName);
  nameText->SetText(Text(name));
  icon->SetGrey(!owned);
  icon->SetColor(owned ? engine::kWhite : inactiveColor);
  // The coin shows only for an entry that is owned and not yet claimed. The flag is kept because
  // PointAtCoin asks the cells in view for it.
  hasReward_ = owned && !claimed;
  rewardView->SetActive(hasReward_);
  rewardButton->SetActive(hasReward_);
}

void BondsEntryCell::OnTapReward() {
  if (onTap) onTap(*this);
}

// --- A collection page ---

void BondsCollectionPage::Describe(engine::Type<BondsCollectionPage>& type) {
  using Self = BondsCollectionPage;
  type.Required("entryList", &Self::entryList)
      .Required("attrList", &Self::attrList)
      .Required("nextCell", &Self::nextCell)
      .Required("nextGroup", &Self::nextGroup)
      .Field("emptyHint", &Self::emptyHint)
      .Required("progress", &Self::progress)
      .Required("progressText", &Self::progressText);
}

// The rows must be loaded before the list is set up, since EntryCount reads them. The bonus list
// starts at 0 and gets its count in UpdateAttr.
void BondsCollectionPage::Awake() {
  UpdateData();
  entryList->Init(EntryCount(), {this, &BondsCollectionPage::OnItemRender});
  attrList->Init(0, {this, &BondsCollectionPage::OnAttrItemRender});
}

// The order matters: UpdateAttr reads the progress that UpdatePropertyData works out, and the
// cells are refreshed before CountCoins because the search for a coin reads the flags they were
// filled with. Nothing happens while the list is not bound.
void BondsCollectionPage::Show() {
  if (!entryList) return;
  UpdatePropertyData();
  UpdateAttr();
  entryList->Refresh();
  CountCoins();
}

void BondsCollectionPage::OnDisable() {
  // Takes back the mark that PointAtCoin may have set, so that it does not outlast the page. The
  // dish page never sets it.
  if (Kind() == BondsRules::Kind::Facility) Core::GuideTargetManager::Instance().SetAbsent(kCoinGuideTarget, false);
}

// The same rule as the cell's own flag, but worked out from the records, so it also answers for
// entries that are scrolled out of view and have no cell.
bool BondsCollectionPage::HasReward(int index) const {
  return IsEntryOwned(index) && !BondsRules::IsEntryClaimed(Kind(), EntryId(index));
}

// Rosa's word on the coins points at the first picture in view that carries one, so that the tap she asks for is the
// one that collects it. The list uses its cells again as it scrolls: her word follows the coin, not the cell. While she
// speaks of the coins and the first one lies further down the list, the list brings it into view; with no coin on the
// page at all, her word goes on at a tap anywhere.
void BondsCollectionPage::CountCoins() {
  firstCoin_ = -1;
  // The loop ends at the first hit: with coins on entries 4 and 7 it leaves 4. Without a coin the
  // value stays -1, which PointAtCoin takes as "none on the page".
  for (int i = 0; i < EntryCount() && firstCoin_ < 0; ++i) firstCoin_ = HasReward(i) ? i : -1;
  PointAtCoin();
}

// Runs after each frame as well as after a claim, so it changes the target only when the coin in
// view is a different one.
void BondsCollectionPage::PointAtCoin() {
  if (Kind() != BondsRules::Kind::Facility || !entryList) return;
  Core::GuideTargetManager& targets = Core::GuideTargetManager::Instance();
  // Searches just the cells on show. Inactive ones are passed over, as they may still carry the
  // flag of an entry they showed before.
  const auto coinInView = [&]() -> engine::Ref<engine::Button> {
    for (const engine::ListCell& cell : entryList->ShownCells()) {
      const auto entry = cell.Get<BondsEntryCell>();
      if (entry && entry->HasReward() && cell.node->IsActiveSelf()) return cell.node->GetComponent<engine::Button>();
    }
    return nullptr;
  };
  const int first = firstCoin_;
  engine::Ref<engine::Button> coin = coinInView();
  const Core::GuideStep& step = Core::GuideManager::Instance().Step();
  // The list is moved only while the current guide step is about the coins; without that condition
  // it would be pulled back every frame as the player scrolls. The search is then repeated,
  // because the earlier one ran before the cells moved.
  if (!coin && first >= 0 && step.IsValid() && step.cfg && step.cfg->target == kCoinGuideTarget) {
    entryList->BringIntoView(first);
    coin = coinInView();
  }
  if (coin && targets.Get(kCoinGuideTarget) != coin) UtilTool::AddGuideTargetCollect(kCoinGuideTarget, *coin);
  // With no coin in view the target is dropped, or it would go on pointing at a cell now used for
  // another entry.
  if (!coin && targets.GetTargetCollect(kCoinGuideTarget)) targets.Remove(kCoinGuideTarget);
  // Absent means no coin on the whole page, not merely none in view, so it rests on the first
  // index and not on the cell found.
  targets.SetAbsent(kCoinGuideTarget, first < 0);
}

// Ownership is counted afresh here, so this has to run again whenever the page is shown; the steps
// are then measured against that count.
void BondsCollectionPage::UpdatePropertyData() {
  int owned = 0;
  for (int i = 0; i < EntryCount(); ++i) owned += IsEntryOwned(i) ? 1 : 0;
  progress_ = BondsRules::Walk(steps_, owned);
}

void BondsCollectionPage::UpdateAttr() {
  // At least 1, so that a collection without steps does not divide by zero. With 7 owned and a
  // last target of 20 the bar stands at 0.35; with 25 owned it stops at 1 while the text still
  // reads 25/20.
  const int last = std::max(progress_.lastTarget, 1);
  progress->SetMaxValue(1);
  progress->SetValue(std::min(1.0f, static_cast<float>(progress_.owned) / static_cast<float>(last)));
  progressText->SetText(fmt::format("{0}/{1}", progress_.owned, progress_.lastTarget));
  nextGroup->SetActive(progress_.next != nullptr);
  if (progress_.next && !progress_.next->attr.empty()) {
    nextCell->SetAttribute(progress_.next->attr[0]);
    nextCell->SetHeading(engine::Format(Text(kCollected), progress_.next->target));
  }
  // The bonus list shows the first `reached` steps by index, so the steps must be in rising order
  // of target.
  attrList->SetCount(progress_.reached);
  if (emptyHint) emptyHint->SetActive(progress_.reached == 0);
}

void BondsCollectionPage::OnItemRender(const engine::ListCell& cell) {
  const auto entry = cell.Get<BondsEntryCell>();
  // Set on every draw because the list reuses its cells. The node is named last, since the cell
  // has its id only once FillEntry has run.
  entry->onTap = {this, &BondsCollectionPage::OnTapReward};
  FillEntry(*entry, cell.index);
  cell.node->SetName("entry" + std::to_string(entry->Id()));
}

void BondsCollectionPage::OnAttrItemRender(const engine::ListCell& cell) {
  const auto& step = steps_[cell.index];
  const auto line = cell.Get<AttributeCell>();
  if (!step->attr.empty()) line->SetAttribute(step->attr[0]);
  line->SetHeading(engine::Format(Text(kCollected), step->target));
}

// The id and the position are read from the cell before the refresh, which may fill it with other
// data. CountCoins then moves on to the next coin.
void BondsCollectionPage::OnTapReward(BondsEntryCell& cell) {
  BondsRules::ClaimEntry(Kind(), cell.Id(), cell.GetNode().Position());
  entryList->Refresh();
  CountCoins();
}

void BondsFacility::UpdateData() {
  entries_ = BondsRules::FacilityEntries();
  steps_ = BondsRules::StepsOf(Kind());
}

void BondsFacility::FillEntry(BondsEntryCell& cell, int index) {
  const auto& row = entries_[index];
  // A facility's picture comes from the info row of its first resource, whereas a dish carries its
  // icon in its own row. Without a resource or an info row the icon name is empty.
  const auto look = row->resId.empty() ? nullptr : GameDataHelp::Instance().GetFacilityInfoConfigById(row->resId[0]);
  cell.SetData(row->id, look ? look->icon : std::string(), row->name, IsEntryOwned(index),
               BondsRules::IsEntryClaimed(Kind(), row->id));
}

bool BondsFacility::IsEntryOwned(int index) const { return BondsRules::IsUnlock(Kind(), entries_[index]->id); }

int BondsFacility::EntryId(int index) const { return entries_[index]->id; }

void BondsFood::UpdateData() {
  entries_ = BondsRules::FoodEntries();
  steps_ = BondsRules::StepsOf(Kind());
}

void BondsFood::FillEntry(BondsEntryCell& cell, int index) {
  const auto& row = entries_[index];
  cell.SetData(row->id, row->icon, row->name, IsEntryOwned(index), BondsRules::IsEntryClaimed(Kind(), row->id));
}

bool BondsFood::IsEntryOwned(int index) const { return BondsRules::IsUnlock(Kind(), entries_[index]->id); }

int BondsFood::EntryId(int index) const { return entries_[index]->id; }

// --- Staff bonds ---

void BondsRoleCell::Describe(engine::Type<BondsRoleCell>& type) {
  type.Required("icon", &BondsRoleCell::icon)
      .Field("starText", &BondsRoleCell::starText)
      .Field("inactiveColor", &BondsRoleCell::inactiveColor);
}

// A needed count of 0 hides the star text. A member who is not owned comes in with a negative star
// count, which is written as 0: with -1 against 3 the text shows 0 and 3 in the unmet colour.
// Owned with 3 against 3 counts as met.
void BondsRoleCell::SetData(bool owned, const std::string& head, int stars, int neededStars) {
  EngineEx::SetSprite(icon, head);
  icon->SetColor(owned ? engine::kWhite : inactiveColor);
  icon->SetGrey(!owned);
  if (!starText) return;
  starText->GetNode().SetActive(neededStars > 0);
  const bool isMet = owned && stars >= neededStars;
  starText->SetText(fmt::format("<color={0}>{1}</color>", isMet ? "#34961F" : "#E8594A",
                                engine::Format(Text(kMemberStars), std::max(stars, 0), neededStars)));
}

// The slots set the limit: three members in four slots leave the last one hidden, and members
// beyond the last slot are not drawn. A negative result from OwnedStars means the member is not
// owned, while 0 still counts as owned.
void DrawMembers(const Korvel::BondsConfig& bond, const engine::List<engine::Ref<BondsRoleCell>>& slots, int stars) {
  for (int i = 0; i < slots.Count(); ++i) {
    const bool isMember = i < bond.staff.Count();
    slots[i]->GetNode().SetActive(isMember);
    if (!isMember) continue;
    const int owned = BondsRules::OwnedStars(bond.staff[i]);
    slots[i]->SetData(owned >= 0, FaceOfStaff(bond.staff[i]), owned, stars);
  }
}

void BondsStaffCell::Describe(engine::Type<BondsStaffCell>& type) {
  type.Required("nameText", &BondsStaffCell::nameText)
      .Required("levelText", &BondsStaffCell::levelText)
      .Field("roles", &BondsStaffCell::roles)
      .Action("OnTapDetail", &BondsStaffCell::OnTapDetail);
}

void BondsStaffCell::SetData(engine::Ptr<const Korvel::BondsConfig> row, int level) {
  // The argument is moved from here on, so everything below reads the stored row, which a later
  // tap needs as well.
  row_ = std::move(row);
  nameText->SetText(Text(row_->name));
  // The level is one ahead of the activated count: 1 reads as not active, and 3 is shown as level
  // 2.
  levelText->SetText(level < 2 ? Text(kNotActive) : engine::Format(Text(kLevel), level - 1));
  DrawMembers(*row_, roles, 0);
}

void BondsStaffCell::OnTapDetail() {
  if (!row_) return;
  engine::Log::Debug("OpenDetail");
  Korvel::UIManager::Instance().Show<BondsStaffDetailPanel>({.param = row_->id});
}

void BondsStaff::Describe(engine::Type<BondsStaff>& type) {
  type.Required("bondList", &BondsStaff::bondList)
      .Required("attrList", &BondsStaff::attrList)
      .Field("emptyHint", &BondsStaff::emptyHint);
}

void BondsStaff::Awake() {
  bonds_ = game::cfg().BondsConfig().DataList();
  bondList->Init(bonds_.Count(), {this, &BondsStaff::OnItemRender});
  attrList->Init(0, {this, &BondsStaff::OnAttrItemRender});
}

// The sums are taken before the count is set, because OnAttrItemRender looks each line up in them.
// Doing this on every enable brings in bonds activated while the page was closed.
void BondsStaff::OnEnable() {
  if (!bondList) return;
  sums_ = BondsRules::SumStaffBonds();
  attrList->SetCount(sums_.types.Count());
  if (emptyHint) emptyHint->SetActive(sums_.types.empty());
  bondList->Refresh();
}

void BondsStaff::OnItemRender(const engine::ListCell& cell) {
  const auto& bond = bonds_[cell.index];
  cell.node->SetName("bond" + std::to_string(bond->id));
  cell.Get<BondsStaffCell>()->SetData(bond, BondsRules::ActivatedCount(*bond) + 1);
}

void BondsStaff::OnAttrItemRender(const engine::ListCell& cell) {
  // The type list fixes the order of the lines and gives the key to each sum. The sum's id names
  // the row whose format the line borrows.
  const auto& sum = sums_.values.At(sums_.types[cell.index]);
  cell.Get<AttributeCell>()->SetAttribute(sum.id, sum.attribute, sum.percent);
}

// --- The panel ---

void BondsPanel::Describe(engine::Type<BondsPanel>& type) { type.Base<BaseUI>(); }

void BondsPanel::OnShow(const std::any&) {
  // Rosa explains the bonds the first time they open.
  auto& targets = Core::GuideTargetManager::Instance();
  // The bonds guide does not start over one that is already open, nor when guides are switched off
  // for debugging. It also needs its config row, which holds the first step, and the consent of
  // IsCanEnter.
  if (GameDebug::Instance().isCloseGuide || Core::GuideManager::Instance().isOpen()) return;
  if (const auto guide = game::cfg().GuideConfig()[kBondsGuide]; guide && targets.IsCanEnter(kBondsGuide)) {
    targets.StartGuide(kBondsGuide, guide->stepId);
  }
}
