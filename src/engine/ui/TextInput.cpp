/*
 * Edits one line of UTF-8 text around a caret and an anchor, both byte offsets. Handle turns keys
 * into moves of these two or into edits, and Insert and Erase both end in SetText, which tells the
 * listeners. The caret survives a change of text by its distance from the end, so an edit places
 * the caret first and replaces the text after. LateUpdate shows the caret and the selection from
 * the same offsets.
 */
#include "engine/ui/TextInput.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/services/Device.h"
#include "engine/services/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";  // U+FFFD itself

// Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
bool IsBlank(char byte) { return byte == ' ' || byte == '\t'; }

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
  type.Base<Selectable>()
      .Field("text", &TextInput::text_)
      .Required("label", &TextInput::label_)
      .Field("placeholder", &TextInput::placeholder_)
      .Field("caret", &TextInput::caret_)
      .Field("selection", &TextInput::selection_)
      .Field("characterLimit", &TextInput::characterLimit)
      .Field("integerOnly", &TextInput::integerOnly)
      .Field("onValueChanged", &TextInput::onValueChanged)
      .Field("onEndEdit", &TextInput::onEndEdit);
}

void TextInput::SetText(std::string text) {
  if (text == text_) return;
  SetTextWithoutNotify(std::move(text));
  onValueChanged.Invoke(text_);
}

void TextInput::SetTextWithoutNotify(std::string text) {
  const size_t afterCaret = text_.size() - caretByte_;
  // If the text behind the caret is unchanged, the caret stays in front of it; otherwise it goes
  // to the end. Typing X into "ab|cd" keeps the tail "cd", so the caret lands at 5 - 2 = 3, behind
  // the X. The anchor goes along, which drops any selection.
  const bool keepsTail = text.ends_with(std::string_view(text_).substr(caretByte_));
  text_ = std::move(text);
  caretByte_ = anchorByte_ = text_.size() - (keepsTail ? afterCaret : 0);
  label_->SetRich(false);
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

std::string_view TextInput::Selection() const {
  const auto [from, to] = std::minmax(caretByte_, anchorByte_);
  // A view into the text, good only until the text changes; copy it before an edit, as cutting
  // does.
  return std::string_view(text_).substr(from, to - from);
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  caretByte_ = anchorByte_ = GapNearest(UiSpace::ToLocal(label_->GetNode(), event.position).x);
  if (IsInteractable()) EventSystem::Focus(this);
}

// Measures the label's caret place at each character boundary, the end included. With gaps at 0,
// 10 and 20, a point at 14 picks 10; on a tie the earlier gap stays.
size_t TextInput::GapNearest(float x) const {
  size_t nearest = text_.size();
  float distance = std::numeric_limits<float>::infinity();
  for (size_t byte = 0; byte <= text_.size(); ++byte) {
    if (byte < text_.size() && !StartsCharacter(text_[byte])) continue;
    const float gap = std::abs(label_->CaretAt(byte).x - x);
    if (gap < distance) {
      distance = gap;
      nearest = byte;
    }
  }
  return nearest;
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem::Focused() == this) EventSystem::Focus({});
}

bool TextInput::Handle(const InputEvent& event) {
  // std::minmax returns references, so both names follow the caret and the anchor themselves. A
  // case has to read them before it moves either.
  const auto [from, to] = std::minmax(caretByte_, anchorByte_);
  switch (event.key) {
    case Key::None: Insert(event.text); break;
    case Key::Space: break;  // it also comes as text
    case Key::Backspace:
      if (!EraseSelection()) Erase(Neighbour(-1, event.word), caretByte_);
      break;
    case Key::Delete:
      if (!EraseSelection()) Erase(caretByte_, Neighbour(1, event.word));
      break;
    // Without Shift, an arrow only drops a selection, to the end it points at: with bytes 2 to 5
    // selected, Left goes to 2 and Right to 5.
    case Key::Left: MoveCaret(from != to && !event.shift ? from : Neighbour(-1, event.word), event.shift); break;
    case Key::Right: MoveCaret(from != to && !event.shift ? to : Neighbour(1, event.word), event.shift); break;
    case Key::Home: MoveCaret(0, event.shift); break;
    case Key::End: MoveCaret(text_.size(), event.shift); break;
    case Key::SelectAll:
      anchorByte_ = 0;
      caretByte_ = text_.size();
      break;
    case Key::Copy:
    case Key::Cut:
      if (from == to) break;
      Device::CopyToClipboard(std::string(Selection()));
      if (event.key == Key::Cut) EraseSelection();
      break;
    case Key::Enter:
    case Key::Back: EventSystem::Focus({}); break;
  }
  // The back key takes the focus away and is still left to the game; Enter is kept.
  return event.key != Key::Back;
}

bool TextInput::EraseSelection() {
  const auto [from, to] = std::minmax(caretByte_, anchorByte_);
  if (from == to) return false;
  Erase(from, to);
  return true;
}

void TextInput::MoveCaret(size_t byte, bool extend) {
  caretByte_ = byte;
  if (!extend) anchorByte_ = byte;
}

// Keeps the text UTF-8: a malformed byte from the keyboard or a paste is dropped, as are control characters.
void TextInput::Insert(std::string_view typed) {
  const std::string_view selected = Selection();
  // Selected characters count as free room, since they are about to be replaced: a limit of 5,
  // with 5 characters of which 2 are selected, leaves room for 2.
  auto room = characterLimit - std::count_if(text_.begin(), text_.end(), StartsCharacter) +
              std::count_if(selected.begin(), selected.end(), StartsCharacter);
  std::string accepted;
  for (size_t position = 0; position < typed.size();) {
    const size_t start = position;
    const char32_t character = Utf8::Next(typed, position);
    const std::string_view bytes = typed.substr(start, position - start);
    // The decoder gives the replacement character for broken bytes too, so only the bytes tell
    // whether it was really typed.
    const bool isMalformed = character == Utf8::kReplacement && bytes != kReplacementBytes;
    const bool isControl = character < ' ' || character == '\x7F';
    // For whole numbers, "-12" typed at the very start goes in as it is, while "1-2" becomes "12".
    const bool isSign = character == '-' && caretByte_ == 0 && accepted.empty();
    if (isMalformed || isControl || (integerOnly && !isSign && (character < '0' || character > '9'))) continue;
    if (characterLimit > 0 && room-- <= 0) break;
    accepted += bytes;
  }
  // Input with nothing usable leaves the selection standing.
  if (accepted.empty()) return;
  // Comes before the insertion because it also moves the caret to where the new text belongs.
  EraseSelection();
  SetText(std::string(text_).insert(caretByte_, accepted));
}

void TextInput::Erase(size_t from, size_t to) {
  // Relies on SetTextWithoutNotify keeping the tail: erasing bytes 1 to 3 of "abcd" puts the caret
  // at 3, before "d", and in "ad" it then lands at 1.
  caretByte_ = anchorByte_ = to;
  SetText(std::string(text_).erase(from, to - from));
}

size_t TextInput::Neighbour(int direction, bool word) const {
  const size_t end = direction < 0 ? 0 : text_.size();
  // Passes over continuation bytes: from behind a two-byte letter, going left skips its second
  // byte and stops at its first. At the end of the text in that direction it stays put.
  const auto step = [&](size_t byte) {
    do {
      if (byte == end) break;
      byte += direction;
    } while (byte < text_.size() && !StartsCharacter(text_[byte]));
    return byte;
  };
  // The character that a step passes: the one before the caret going left, the one after it going right.
  const auto passes = [&](size_t byte) { return text_[direction < 0 ? byte - 1 : byte]; };
  size_t byte = step(caretByte_);
  if (!word) return byte;
  // A word step passes blanks first, then letters: in "one two", going left from 7 stops at 4, and
  // going right from 3 stops at 7.
  byte = caretByte_;
  while (byte != end && IsBlank(passes(byte))) byte = step(byte);
  while (byte != end && !IsBlank(passes(byte))) byte = step(byte);
  return byte;
}

void TextInput::LateUpdate() {
  PlaceSelection();
  if (!caret_) return;
  // Lit for the first 0.6 of each second, and only with the focus.
  const bool lit = EventSystem::Focused() == this && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds * 0.6;
  caret_->SetActive(lit);
  if (!lit) return;
  const float x = label_->GetNode().TransformPoint(Vec3(label_->CaretAt(caretByte_), 0)).x;
  caret_->SetPosition(Vec2(x, caret_->Position().y));
}

void TextInput::PlaceSelection() {
  if (!selection_) return;
  const auto [from, to] = std::minmax(caretByte_, anchorByte_);
  const bool shown = EventSystem::Focused() == this && from != to;
  selection_->SetActive(shown);
  if (!shown) return;
  // Both ends in the space of the selection's parent, where its width is measured.
  const Node& label = label_->GetNode();
  const Node& parent = *selection_->ParentNode();
  const auto local = [&](size_t byte) {
    return parent.InverseTransformPoint(label.TransformPoint(Vec3(label_->CaretAt(byte), 0))).x;
  };
  const float left = local(from);
  const float right = local(to);
  const Vec3 place = selection_->LocalPosition();
  // Places the middle, so the picture's pivot has to be at its centre: ends at 20 and 60 give
  // place 40 and width 40.
  selection_->SetLocalPosition(Vec2((left + right) / 2, place.y));
  selection_->GetRect()->SetLength(0, right - left);
}

}  // namespace engine
