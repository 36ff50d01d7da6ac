#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"
#include "ui/gifts/IFuncButton.h"

class FuncBtnComp;

// Which class makes each kind of offer button.
class FuncBtnRegister {
 public:
  // Fills the table once a run.
  static void Register();
  // A second class for one kind is refused.
  template <std::derived_from<IFuncButton> T>
  static void Register(int type) {
    Add(type, [] { return static_cast<IFuncButton*>(Core::Entity::Pop<T>()); });
  }
  // A pooled button of the row's kind; null, with an error, for a kind that has no class.
  static IFuncButton* Create(const Korvel::BtnConfig& cfg);

  static bool isRegister();

 private:
  static void Add(int type, std::function<IFuncButton*()> make);
};

// Owns every live offer button and the areas that show them.
class FuncBtnManager : public SingletonBase<FuncBtnManager> {
 public:
  engine::Ref<IFuncButton> Get(int btnId) const;
  engine::Ref<IFuncButton> GetOrAdd(int btnId);
  // Makes the button or finds it, sets its end time and sorts. Null, with an error, when it is of another class; the
  // end time is set all the same. A view that is built already keeps its countdown.
  template <std::derived_from<IFuncButton> T>
  engine::Ref<T> CreateButton(int btnId, int64_t endTime, bool refresh) {
    return dynamic_cast<T*>(CreateButton(btnId, endTime, refresh, typeid(T)).Get());
  }
  void Remove(int btnId, bool refresh);

  // An area's id must be unique among the live areas.
  void RegisterBtnPanel(FuncBtnComp& panel);
  void RemoveBtnPanel(const FuncBtnComp& panel);
  // Clears `list` and fills it with the buttons of the area, in order.
  void GetBtnList(int btnPanelId, engine::List<engine::Ref<IFuncButton>>* list) const;
  void RefreshBtnPanels(int btnPanelId);
  // Higher BtnConfig ids first.
  static int SortBtn(const IFuncButton& a, const IFuncButton& b);

  const engine::List<engine::Ref<IFuncButton>>& Buttons() const { return btns; }

 protected:
  void OnAwake() override;
  void OnDispose() override;

 private:
  engine::Ref<IFuncButton> CreateButton(int btnId, int64_t endTime, bool refresh, const std::type_info& type);
  void RefreshBtn();
  void OnAppPause(bool pause);
  void Sort();

  engine::List<engine::Ref<IFuncButton>> btns;
  engine::OrderedMap<int, engine::Ref<FuncBtnComp>> btnPanels;
};

// Brings the offer buttons back from the save, and drops those whose offer has closed.
class FuncBtnLoadData {
 public:
  // With `isInit` (the home screen's start) the pop-up gifts, passes and activities are restored too.
  static void LoadAll(bool isInit);
  static void Refresh() { LoadAll(false); }
  // Brings the end of every pop-up gift and pass, and of its button, to within the offer's length from now, as it was
  // when the offer began: a clock set back since would make it last longer. At the start and on coming back.
  static void KeepEndsWithinLengths();

  static bool isInit();
};
