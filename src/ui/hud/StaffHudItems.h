#pragma once

#include "engine/core/Ptr.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
class ItemGridCell;
class StaffSkill;

// What a cashier has collected from afar.
class StaffBillHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<StaffBillHudItem>& type);

  using BaseHudItem::OnUpdate;
  void OnUpdate(int itemId, int amount);

 private:
  engine::Ref<ItemGridCell> itemGridCell;
};

// A staff member calls out the skill that has just fired.
class StaffSkillHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<StaffSkillHudItem>& type);

  // With no time above 0, the bubble stays until its owner removes it.
  void SetContent(const std::string& text, const std::string& icon, float seconds);
  // Whose skill the words name, under them, and what it does, which a tap on the bubble tells.
  void SetAbout(const std::string& whose, const std::string& about);
  void OnUpdate() override;
  void OnTap();

 private:
  engine::Ref<engine::Label> contentText;
  engine::Ref<engine::Image> skillIcon;
  engine::Ref<engine::Label> ownerText;
  std::string name_, whose_, about_;
  float duration = 0;
  bool autoRemoveByTime = false;
};

// The button of a skill that calls in guests, with its charges and the wait for the next one.
class StaffUseSkillHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<StaffUseSkillHudItem>& type);

  void OnRefreshUI(engine::Shared<StaffSkill> skill);
  void OnUpdate() override;
  void OnUseSkill();
  const engine::Shared<StaffSkill>& Skill() const { return _skill; }

 private:
  void ShowCharges();
  void CheckAutoUse();

  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Slider> slider;
  engine::Shared<StaffSkill> _skill;
  float _useTime = 0;  // seconds until a charge uses itself
};
