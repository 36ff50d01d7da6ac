#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/services/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";  // U+FFFD itself

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
  type.Base<Selectable>()
      .Field("text", &TextInput::text_)
      .Required("label", &TextInput::label_)
      .Field("placeholder", &TextInput::placeholder_)
      .Field("caret", &TextInput::caret_)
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
  const bool keepsTail = text.ends_with(std::string_view(text_).substr(caretByte_));
  text_ = std::move(text);
  caretByte_ = text_.size() - (keepsTail ? afterCaret : 0);
  label_->SetRich(false);
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

void TextInput::OnPointerClick(const PointerEvent&) {
  caretByte_ = text_.size();
  if (IsInteractable()) EventSystem::Focus(this);
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem::Focused() == this) EventSystem::Focus({});
}

bool TextInput::Handle(const InputEvent& event) {
  switch (event.key) {
    case Key::None: Insert(event.text); break;
    case Key::Space: break;  // it also comes as text
    case Key::Backspace: Erase(Neighbour(-1), caretByte_); break;
    case Key::Delete: Erase(caretByte_, Neighbour(1)); break;
    case Key::Left: caretByte_ = Neighbour(-1); break;
    case Key::Right: caretByte_ = Neighbour(1); break;
    case Key::Home: caretByte_ = 0; break;
    case Key::End: caretByte_ = text_.size(); break;
    case Key::Enter:
    case Key::Back: EventSystem::Focus({}); break;
  }
  return event.key != Key::Back;
}

// Keeps the text UTF-8: a malformed byte from the keyboard or a paste is dropped, as are control characters.
void TextInput::Insert(std::string_view typed) {
  auto room = characterLimit - std::count_if(text_.begin(), text_.end(), StartsCharacter);
  std::string accepted;
  for (size_t position = 0; position < typed.size();) {
    const size_t start = position;
    const char32_t character = Utf8::Next(typed, position);
    const std::string_view bytes = typed.substr(start, position - start);
    const bool isMalformed = character == Utf8::kReplacement && bytes != kReplacementBytes;
    const bool isControl = character < ' ' || character == '\x7F';
    const bool isSign = character == '-' && caretByte_ == 0 && accepted.empty();
    if (isMalformed || isControl || (integerOnly && !isSign && (character < '0' || character > '9'))) continue;
    if (characterLimit > 0 && room-- <= 0) break;
    accepted += bytes;
  }
  SetText(std::string(text_).insert(caretByte_, accepted));
}

void TextInput::Erase(size_t from, size_t to) {
  caretByte_ = to;
  SetText(std::string(text_).erase(from, to - from));
}

size_t TextInput::Neighbour(int direction) const {
  size_t byte = caretByte_;
  do {
    if (byte == (direction < 0 ? 0 : text_.size())) break;
    byte += direction;
  } while (!StartsCharacter(text_[byte]));
  return byte;
}

void TextInput::LateUpdate() {
  if (!caret_) return;
  const bool lit = EventSystem::Focused() == this && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds * 0.6;
  caret_->SetActive(lit);
  if (!lit) return;
  const float x = label_->GetNode().TransformPoint(Vec3(label_->CaretAt(caretByte_), 0)).x;
  caret_->SetPosition(Vec2(x, caret_->Position().y));
}

}  // namespace engine
