#pragma once

#include "ui/gifts/IFuncButton.h"

// The offer buttons, one class for each kind.

// A pop-up gift of one kind (an EPopGiftType).
class GiftPopButton : public IFuncButton {
 public:
  // The view may be built before its offer is known, as at the start.
  void SetData(int value) override {
    popGiftType = value;
    OnUpdateBtn();
  }
  void OnTap() override;
  // Once every step is taken the button says so; it stays until the offer's time is up.
  void OnUpdateBtn() override;

  int popGiftType = 0;
};

// The newbie gift of the player's level.
class GiftNewbieButton : public IFuncButton {
 public:
  void OnTap() override;
};

// A pass.
class PassportButton : public IFuncButton {
 public:
  void SetData(int value) override { passportId = value; }
  void OnTap() override;

  int passportId = 0;
};

// An activity's ad gift.
class ADGiftButton : public IFuncButton {
 public:
  void SetData(int value) override { activityId = value; }
  void OnTap() override;

  int activityId = 0;
};

// An activity's newbie pack.
class NewbieGiftButton : public IFuncButton {
 public:
  void SetData(int value) override { activityId = value; }
  void OnTap() override;

  int activityId = 0;
};

// An activity's fortune cat.
class FortuneCatButton : public IFuncButton {
 public:
  void SetData(int value) override { activityId = value; }
  void OnTap() override;

  int activityId = 0;
};
