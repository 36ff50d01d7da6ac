#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Core::UI {

// The data that an opener hands to a panel. There is one of each type, kept by `Core::UI::UIManager`.
class IViewModel : public engine::Object {
 public:
  virtual void OnReset() {}
};

IViewModel& GetModel(const std::type_info& type, std::unique_ptr<IViewModel> (*make)());

// The one model of this type, made on first use.
template <std::derived_from<IViewModel> T>
T& GetModel() {
  return static_cast<T&>(GetModel(typeid(T), []() -> std::unique_ptr<IViewModel> { return std::make_unique<T>(); }));
}

}  // namespace Core::UI
