#pragma once

#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "ui/growth/bonds/BondsRules.h"

namespace engine {
class Image;
class Label;
class ListView;
class Slider;
struct ListCell;
}  // namespace engine

// One bonus line: what it raises and by how much, with an optional heading such as the count that reaches it.
class AttributeCell : public UIBind {
 public:
  static void Describe(engine::Type<AttributeCell>& type);

  void SetAttribute(int attrId);
  // A sum of several rows of one type; `attrId` names the type and the way to write it.
  void SetAttribute(int attrId, int value, float percent);
  void SetHeading(const std::string& text);

 private:
  engine::Ref<engine::Label> nameText, levelText, numberText;
  engine::Ptr<const Korvel::AttributeConfig> row_;
};

// A facility or a dish of a collection (the cell of both pages): its picture, greyed until owned, and its reward until
// it is claimed.
class BondsEntryCell : public UIBind {
 public:
  static void Describe(engine::Type<BondsEntryCell>& type);

  void SetData(int id, const std::string& icon, int name, bool owned, bool claimed);
  void OnTapReward();

  engine::Delegate<void(BondsEntryCell&)> onTap;
  int Id() const { return id_; }
  bool HasReward() const { return hasReward_; }

 private:
  engine::Ref<engine::Node> rewardButton, rewardView;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText;
  engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
  int id_ = 0;
  bool hasReward_ = false;
};

// A collection page: the entries, how many are owned against the last step, the steps reached and the next one.
class BondsCollectionPage : public UIBind {
 public:
  static void Describe(engine::Type<BondsCollectionPage>& type);

  void Show();

 protected:
  void Awake() override;
  void OnEnable() override { Show(); }
  void OnDisable() override;
  // The list uses its cells again as it scrolls; the picture that Rosa's word points at is looked for after each frame.
  void LateUpdate() override { PointAtCoin(); }

  virtual BondsRules::Kind Kind() const = 0;
  virtual void UpdateData() = 0;
  virtual int EntryCount() const = 0;
  virtual void FillEntry(BondsEntryCell& cell, int index) = 0;
  virtual bool IsEntryOwned(int index) const = 0;
  virtual int EntryId(int index) const = 0;

  Korvel::RowList<Korvel::BondsAttrConfig> steps_;

 private:
  void UpdatePropertyData();
  void UpdateAttr();
  void OnItemRender(const engine::ListCell& cell);
  void OnAttrItemRender(const engine::ListCell& cell);
  void OnTapReward(BondsEntryCell& cell);
  bool HasReward(int index) const;
  // Finds the first entry with a coin, then points at it.
  void CountCoins();
  void PointAtCoin();

  engine::Ref<engine::ListView> entryList, attrList;
  engine::Ref<AttributeCell> nextCell;
  engine::Ref<engine::Node> nextGroup, emptyHint;
  engine::Ref<engine::Slider> progress;
  engine::Ref<engine::Label> progressText;
  BondsRules::StepProgress progress_;
  int firstCoin_ = -1;  // the first entry whose coin waits to be collected
};

class BondsFacility : public BondsCollectionPage {
 public:
  static void Describe(engine::Type<BondsFacility>& type) { type.Base<BondsCollectionPage>(); }

 protected:
  BondsRules::Kind Kind() const override { return BondsRules::Kind::Facility; }
  void UpdateData() override;
  int EntryCount() const override { return entries_.Count(); }
  void FillEntry(BondsEntryCell& cell, int index) override;
  bool IsEntryOwned(int index) const override;
  int EntryId(int index) const override;

 private:
  Korvel::RowList<Korvel::FacilityConfig> entries_;
};

class BondsFood : public BondsCollectionPage {
 public:
  static void Describe(engine::Type<BondsFood>& type) { type.Base<BondsCollectionPage>(); }

 protected:
  BondsRules::Kind Kind() const override { return BondsRules::Kind::Food; }
  void UpdateData() override;
  int EntryCount() const override { return entries_.Count(); }
  void FillEntry(BondsEntryCell& cell, int index) override;
  bool IsEntryOwned(int index) const override;
  int EntryId(int index) const override;

 private:
  Korvel::RowList<Korvel::FoodConfig> entries_;
};

// One member of a staff bond: a face, in full colour once the member is owned.
class BondsRoleCell : public UIBind {
 public:
  static void Describe(engine::Type<BondsRoleCell>& type);

  void SetData(bool owned, const std::string& head, int stars, int neededStars);

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> starText;
  engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
};

// A staff bond in the list: its name, how far it is activated, and its members. A tap opens its levels.
class BondsStaffCell : public UIBind {
 public:
  static void Describe(engine::Type<BondsStaffCell>& type);

  // `level` is one more than the number of levels activated.
  void SetData(engine::Ptr<const Korvel::BondsConfig> row, int level);
  void OnTapDetail();

 private:
  engine::Ref<engine::Label> nameText, levelText;
  engine::List<engine::Ref<BondsRoleCell>> roles;
  engine::Ptr<const Korvel::BondsConfig> row_;
};

// The staff bonds, and the sums of the levels activated so far.
class BondsStaff : public UIBind {
 public:
  static void Describe(engine::Type<BondsStaff>& type);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnItemRender(const engine::ListCell& cell);
  void OnAttrItemRender(const engine::ListCell& cell);

  engine::Ref<engine::ListView> bondList, attrList;
  engine::Ref<engine::Node> emptyHint;
  Korvel::RowList<Korvel::BondsConfig> bonds_;
  BondsRules::StaffSums sums_;
};

// The collections of facilities and dishes, and the bonds between staff, on three tabs.
class BondsPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BondsPanel>& type);

  void OnShow(const std::any&) override;
};

// Members of a staff bond drawn into slots; the slots past the last member hide.
void DrawMembers(const Korvel::BondsConfig& bond, const engine::List<engine::Ref<BondsRoleCell>>& slots, int stars);
