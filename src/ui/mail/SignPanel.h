#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "framework/ui/states/UIState.h"

class SceneObjectLoader;
namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace Korvel {
struct ItemConfig;
struct SignConfig;
}  // namespace Korvel

// One day of the sign-in: its gift, or the figure of the staff member it brings, and whether it is taken, waiting for
// today's tap, or still to come.
class SignPanelItemNew : public UIBind {
 public:
  using SignAction = engine::Delegate<void(int)>;

  static void Describe(engine::Type<SignPanelItemNew>& type);
  // The look of a day: taken once signed; ready only for the day after the last one signed, while today is open.
  static EUI::ERewardUIState StateOf(bool isSigned, int day, int nextDay, bool canSign);

  void UpdateData(engine::Ptr<const Korvel::SignConfig> row, bool signed_, int day, int nextDay);
  void SetSignAction(SignAction action) { signAction = action; }
  void OnObtain();
  void OnOpenItemDetailPanel();

  int Day() const { return day; }
  EUI::ERewardUIState ObtainState() const { return obtainState; }

 private:
  void ShowFigure();
  void ShowWhatAnOwnedStaffBrings();
  void RemoveFigure();

  engine::Ptr<const Korvel::SignConfig> signConfig;
  int itemId = 0, itemNum = 0;
  engine::Ptr<const Korvel::ItemConfig> cfg;
  bool isSigned = false;
  int day = 0;
  EUI::ERewardUIState obtainState = EUI::ERewardUIState::NotObtain;
  SignAction signAction;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> num, txtName, dayText;
  engine::Ref<EUI::RewardUIState> state;
  engine::Ref<EUI::UIState> bgImageState;
  engine::Ref<engine::Button> btnObtain;
  engine::Ref<engine::Node> rolePos;
  engine::Ref<engine::Node> figure;
};

// The daily sign-in: a week of gifts, one a day. The first seven sign-ins take the first week's gifts, every later one
// those of the weeks after.
class SignPanel : public Korvel::BaseUI {
 public:
  static constexpr int kDays = 7;

  static void Describe(engine::Type<SignPanel>& type);
  // Whether today's gift waits.
  static bool CanSign();

  void OnShow(const std::any&) override;
  // Signs for that day; nothing unless it is today's, the day after the last one signed.
  void OnSign(int day);
  void ClosePanel() { Hide(); }

 protected:
  void Awake() override;

 private:
  void Update() override;
  void ShowCount(int count);

  engine::OrderedMap<int, engine::List<engine::Ptr<const Korvel::SignConfig>>> signConfigMap;
  engine::List<engine::Ptr<const Korvel::SignConfig>> signConfigs1, signConfigs2;
  engine::List<engine::Ref<SignPanelItemNew>> less7DayList, over7DayList;
  engine::Ref<engine::Node> less7DayObj, over7DayObj;
  engine::Ref<engine::Label> title;
  engine::Ref<SceneObjectLoader> role;
  // Once today's gift is taken, how long until the game's next day brings the next one.
  engine::Ref<engine::Label> nextText;
  bool signedToday = false;  // as the days were drawn

  engine::List<engine::Ref<SignPanelItemNew>> list;
  engine::List<engine::Ptr<const Korvel::SignConfig>> signConfigs;
  int signTotalDay = 0, signDayCount = 0;
};
