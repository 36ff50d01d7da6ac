/*
 * Stores a widget's state and passes it to the listed components, which then set their own
 * properties.
 */
#include "framework/ui/states/UIState.h"

#include <bit>

namespace EUI {

void IUIState::Describe(engine::Type<IUIState>& type) {
  type.Base<UIBind>()
      .Field("comment", &IUIState::comment)
      .Field("list", &IUIState::list)
      .Field("state", &IUIState::_state);
}

void IUIState::OnLoaded() {
  if (list.empty()) list = GetNode().GetComponentsInChildren<IUIStateComponent>(true);
}

void IUIState::SetState(int flag) {
  // The new state is stored before the components hear of it. Setting the same one again does
  // nothing; RefreshState applies it regardless.
  if (std::exchange(_state, flag) != flag) RefreshState();
}

void IUIState::RefreshState() {
  for (const auto& component : list) {
    if (component) component->SetState(static_cast<EUIStateFlag>(_state));
  }
}

int IUIState::stateIndex() const {
  // The highest bit counts: s3 is 8, four bits wide, which gives 3, and s2+s3 is 12, which also
  // gives 3. A negative state is taken as 0 and gives -1.
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_state, 0)))) - 1;
}

}  // namespace EUI
