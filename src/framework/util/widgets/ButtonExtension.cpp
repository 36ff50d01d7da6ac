/*
 * Edits a button's onClick listeners, once the button is known to be live.
 */
#include "framework/util/widgets/ButtonExtension.h"

#include "engine/ui/Button.h"

namespace ButtonExtension {

void AddListener(engine::Ref<engine::Button> button, const engine::Callback& action, bool isRemoveAll) {
  if (!button) return;
  if (isRemoveAll) button->onClick.Clear();
  // Dropping an earlier registration first means a repeated call leaves one listener, not two.
  button->onClick.Remove(action);
  button->onClick.Add(action);
}

void RemoveListener(engine::Ref<engine::Button> button, const engine::Callback& action) {
  if (button) button->onClick.Remove(action);
}

void RemoveAllListeners(engine::Ref<engine::Button> button, const engine::Callback&) {
  if (button) button->onClick.Clear();
}

}  // namespace ButtonExtension
