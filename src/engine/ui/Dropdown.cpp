/*
 * Keeps a choice among texts in step with its caption, and builds the popup's entries afresh at
 * each opening by cloning a template button that stays hidden. A tap on the dropdown toggles the
 * popup; a tap on an entry closes it and hands the entry's index to SetValue.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Label.h"

namespace engine {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Required("caption", &Dropdown::caption_)
      .Required("popup", &Dropdown::popup_)
      .Required("item", &Dropdown::item_)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Action("Close", &Dropdown::Close);
}

void Dropdown::Awake() {
  item_->GetNode().SetActive(false);
  Close();
  SetValueWithoutNotify(value_);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::SetOptions(List<std::string> options) {
  options_ = std::move(options);
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: asking for 7 of three options while 2 is chosen raises no event.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // With three options, 7 becomes 2 and -1 becomes 0. With none the value is 0, which is no valid
  // index, so the caption must not read the list.
  value_ = Clamp(value, 0, std::max(options_.Count() - 1, 0));
  caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
  Close();
  for (int i = 0; i < options_.Count(); ++i) {
    const Ref<Node> copy = shownItems_.emplace_back(item_->GetNode().Clone(item_->GetNode().Parent()));
    copy->SetName(fmt::format("option{}", i));
    // The template is inactive, so its clone has to be switched on.
    copy->SetActive(true);
    copy->GetComponentInChildren<Label>()->SetText(options_[i]);
    copy->GetComponent<Button>()->onClick.Add({this, [this, i] {
                                                 Close();
                                                 SetValue(i);
                                               }});
  }
  popup_->SetActive(true);
}

void Dropdown::Close() {
  if (popup_) popup_->SetActive(false);
  // The list is emptied before its nodes are destroyed, so closing twice is harmless.
  for (const Ref<Node>& copy : std::exchange(shownItems_, {})) {
    if (copy) copy->Destroy();
  }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) popup_->IsActiveSelf() ? Close() : Open();
}

}  // namespace engine
