#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Label;
struct InputEvent;

// One line that the player types. A tap gives it the keyboard and puts the caret in the gap between letters nearest to
// it; Enter, the back key or a tap elsewhere takes it away. It takes the keys of any text field: arrows, Home and End
// (with Shift to select), Ctrl with them to go a word, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V; what is typed replaces the
// selection.
class TextInput : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<TextInput>& type);

  const std::string& Text() const { return text_; }
  // What is selected, as a byte range; empty when nothing is.
  std::string_view Selection() const;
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
  // Erases the selection, if there is one.
  bool EraseSelection();
  // Moves the caret, extending the selection or dropping it.
  void MoveCaret(size_t byte, bool extend);
  // The boundary of the character, or with `word` of the word, before or after the caret.
  size_t Neighbour(int direction, bool word = false) const;
  void PlaceSelection();
  // The boundary between two characters nearest to a point across the label, in its own space.
  size_t GapNearest(float x) const;

  std::string text_;
  size_t caretByte_ = 0;
  size_t anchorByte_ = 0;  // the other end of the selection; the caret's own place when nothing is selected
  Ref<Label> label_;
  Ref<Node> placeholder_;
  Ref<Node> caret_;
  Ref<Node> selection_;  // a solid picture stretched behind the selected letters
};

}  // namespace engine
