#pragma once

#include "data/config/rows/FacilityRows.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// A facility of a skin set: its look and bonus, greyed until owned, with a mark while it is worn. A tap shows its
// details, where it is put on and taken off.
class IllusionCell : public UIBind {
 public:
  static void Describe(engine::Type<IllusionCell>& type);

  void SetData(int facilityId);
  void Refresh();
  void OnDetail();

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, attrText;
  engine::Ref<engine::Node> ownedNode, lockedNode, wornNode;
  engine::Ptr<const Korvel::FacilityConfig> _facilityConfig;
};

// One bonus step of a set: how many of its facilities it needs, and what it brings, green once reached.
class IllusionAttrInfoCell : public UIBind {
 public:
  static void Describe(engine::Type<IllusionAttrInfoCell>& type);

  void SetData(int needed, int textId, bool isReached);

 private:
  engine::Ref<engine::Label> countText, desText;
  engine::Ref<engine::Node> reachedNode;
};

// The bonus steps of a set.
class IllusionAttrInfoPanel : public UIBind {
 public:
  static void Describe(engine::Type<IllusionAttrInfoPanel>& type);

  void SetData(engine::Ptr<const Korvel::IllusionConfig> set);

 private:
  void OnItemRender(const engine::ListCell& cell);

  engine::Ref<engine::ListView> attrList;
  engine::List<int> _listDatas, _listDes;
  engine::Ptr<const Korvel::IllusionConfig> _illusionConfig;
  int owned_ = 0;
};

// A skin set: its facilities, how many are owned, and its bonus steps. The set id is the parameter.
class IllusionPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<IllusionPanel>& type);
  static void Open(int setId);

  void OnShow(const std::any& setId) override;
  // Puts on the first owned facility of the set in each skin group that wears nothing yet.
  void OnAutoWear();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemRender(const engine::ListCell& cell);
  void OnWearChange();

  engine::Ref<engine::ListView> facilityList;
  engine::Ref<engine::Label> countText, titleText;
  engine::Ref<IllusionAttrInfoPanel> attrInfo;
  engine::List<int> _listDatas;
  engine::Ptr<const Korvel::IllusionConfig> _illusionConfig;
};

// A set in the store's skin list: its icon, name and how many of it are owned.
class StoreIllsionCell : public UIBind {
 public:
  static void Describe(engine::Type<StoreIllsionCell>& type);

  void SetData(engine::Ptr<const Korvel::IllusionConfig> set);
  void OnClick();

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, countText;
  engine::Ptr<const Korvel::IllusionConfig> _illusionConfig;
};

// The store's skin tab: every set, in table order.
class IllusionItem : public UIBind {
 public:
  static void Describe(engine::Type<IllusionItem>& type);

  void OnShow();

 protected:
  void OnEnable() override { OnShow(); }

 private:
  void OnItemRender(const engine::ListCell& cell);

  engine::Ref<engine::ListView> setList;
  Korvel::RowList<Korvel::IllusionConfig> listDatas;
};
