#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Label;
struct InputEvent;

// One line that the player types. A tap gives it the keyboard; Enter, the back key or a tap elsewhere takes it away.
class TextInput : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<TextInput>& type);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // False for a key that it leaves to the game.
  bool Handle(const InputEvent& event);
  void OnPointerClick(const PointerEvent&) override;

  int characterLimit = 0;  // 0 is none
  bool integerOnly = false;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 protected:
  void Awake() override { SetTextWithoutNotify(text_); }
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  // The boundary of the character before or after the caret.
  size_t Neighbour(int direction) const;

  std::string text_;
  size_t caretByte_ = 0;
  Ref<Label> label_;
  Ref<Node> placeholder_;
  Ref<Node> caret_;
};

}  // namespace engine
