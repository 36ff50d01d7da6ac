#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/managers/talents/TalentMgr.h"
#include "ui/widgets/CheckList.h"

ENGINE_ENUM_NAMES(TalentGetType, Obtained, NotObtained, Locked)

// One talent in a group: its card, level and how many cards the next level wants. A tap opens its details.
class TalentCell : public CheckListItem {
 public:
  static void Describe(engine::Type<TalentCell>& type);

  void SetData(engine::Shared<TalentData> talent);
  void OnClick();

 private:
  engine::Ref<engine::Label> nameText, lvText, sliderText, lockText, stateText;
  engine::Ref<engine::Image> icon, qualityImg;
  engine::Ref<engine::Node> up;
  engine::Ref<engine::Slider> slider;
  engine::Shared<TalentData> _data;
};

// The talents of one kind, obtained, still to get or locked, with how many there are of all.
class TalentGroupItem : public UIBind {
 public:
  static void Describe(engine::Type<TalentGroupItem>& type);

  void OnUpdate();

 private:
  engine::Ref<engine::Label> nameText;
  TalentGetType type = TalentGetType::Obtained;
  engine::Ref<CheckList> checkList;
  engine::List<engine::Shared<TalentData>> _listDatas;
};

// Every talent, in three groups. Opening it first activates the talents whose cards have come in.
class TalentPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<TalentPanel>& type);

  void OnShow(const std::any&) override;
  void RefreshUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<TalentGroupItem> getTalentGroupItem, noGetTalentGroupItem, noLockTalentGroupItem;
};
