#pragma once

#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/Game.h"
#include "framework/core/boot/IFramework.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/windows/Windows.h"

namespace engine {
class Canvas;
}

// The layers of the interface, as bits. A layer's sorting order is the position of its bit.
enum class UIlayer {
  None = -1,
  Scene = 1 << 10,
  Main = 1 << 11,
  UI0 = 1 << 12,
  UI = 1 << 13,
  UI2 = 1 << 14,
  Tip = 1 << 15,
  Notice = 1 << 16,
  Guide = 1 << 17,
  Loading = 1 << 18,
  Top = 1 << 30,
  All = Scene | Main | UI0 | UI | UI2 | Tip | Notice | Guide | Loading | Top,
};
ENGINE_ENUM_NAMES(UIlayer, None, Scene, Main, UI0, UI, UI2, Tip, Notice, Guide, Loading, Top, All)

namespace Core::UI {

// The module behind `game::ui()`: the layer canvases that panels and windows are drawn in, the windows, and the
// view models.
class UIManager : public IFrameworkModule, public Windows {
 public:
  UIManager() { Init(); }
  void Init();
  // Closes the windows, resets and drops the models, and releases the input masks.
  void Reset() override;

  // Made on first use; a value that is no layer gives the main layer.
  engine::Ref<engine::RectTransform> GetLayer(UIlayer layer);
  // Null for a value outside the 31 bits.
  engine::Ref<engine::RectTransform> AddUILayer(UIlayer layer);
  engine::Ref<engine::RectTransform> AddUILayer(UIlayer layer, std::string_view name);
  // Switches every layer whose bit is in `layers`.
  void SetLayerActive(UIlayer layers, bool isShow = true);
  void ShowLayer(UIlayer layers) { SetLayerActive(layers, true); }
  void HideLayer(UIlayer layers) { SetLayerActive(layers, false); }
  // Moves `newLayer` before the first canvas that sorts above `sortLayer`.
  void SortLayer(engine::Node& newLayer, int sortLayer);

  template <class T>
  T& GetModel() {
    return UI::GetModel<T>();
  }

  engine::Ref<engine::Canvas> rootCanvas;

 private:
  friend IViewModel& GetModel(const std::type_info& type, std::unique_ptr<IViewModel> (*make)());

  bool isInit = false;
  engine::OrderedMap<UIlayer, engine::Ref<engine::RectTransform>> layers_;
  engine::OrderedMap<std::type_index, std::unique_ptr<IViewModel>> _models;
};

}  // namespace Core::UI
