#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Label;

// One choice among a few texts. A tap opens `popup`, which gets a copy of the button `item` for each option.
class Dropdown : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<Dropdown>& type);

  const List<std::string>& Options() const { return options_; }
  void SetOptions(List<std::string> options);
  int Value() const { return value_; }
  // Clamped to the options.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  void Open();
  void Close();
  bool IsOpen() const { return popup_ && popup_->IsActiveSelf(); }
  void OnPointerClick(const PointerEvent&) override;

  Event<int> onValueChanged;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  List<std::string> options_;
  int value_ = 0;
  Ref<Label> caption_;
  Ref<Node> popup_;
  Ref<Button> item_;
  List<Ref<Node>> shownItems_;
};

}  // namespace engine
