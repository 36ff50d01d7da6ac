/*
 * Builds the interface's layer canvases under the root canvas and holds one view model per type.
 * Init makes two layers and the others come on first request; layers are keyed by their bit and
 * outlive Reset, while the models are dropped there.
 */
#include "framework/ui/panels/UILayers.h"

#include <bit>

#include "engine/ui/Canvas.h"
#include "framework/core/boot/GameModule.h"
#include "framework/ui/panels/LockData.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/ui/panels/UITool.h"

using engine::Node;
using engine::RectTransform;
using engine::Ref;

Core::UI::UIManager& game::ui() { return *Core::GameModule::Get<Core::UI::UIManager>(); }

namespace Core::UI {
namespace {

unsigned Bits(UIlayer layer) { return static_cast<unsigned>(layer); }

}  // namespace

IViewModel& GetModel(const std::type_info& type, std::unique_ptr<IViewModel> (*make)()) {
  // The slot is filled on the first request; later calls for the type get the same object until
  // Reset.
  std::unique_ptr<IViewModel>& model = game::ui()._models[type];
  if (!model) model = make();
  return *model;
}

void UIManager::Init() {
  if (std::exchange(isInit, true)) return;
  Node& root = Korvel::UIManager::Instance().GetNode();
  root.KeepAcrossScenes();
  rootCanvas = root.GetComponent<engine::Canvas>();
  AddUILayer(UIlayer::Main);
  AddUILayer(UIlayer::UI);
  UIMask::Init(root);
}

void UIManager::Reset() {
  isInit = false;
  ResetWindows();
  // The member map is emptied first, so a model requested from within OnReset goes into the new
  // map and leaves this loop undisturbed.
  for (const auto& [type, model] : std::exchange(_models, {})) model->OnReset();
  UIMask::Dispose();
}

Ref<RectTransform> UIManager::GetLayer(UIlayer layer) {
  if (layers_.Contains(layer)) return layers_.At(layer);
  return AddUILayer(Bits(layer) & ~Bits(UIlayer::All) ? UIlayer::Main : layer);
}

Ref<RectTransform> UIManager::AddUILayer(UIlayer layer) { return AddUILayer(layer, engine::ToText(layer)); }

Ref<RectTransform> UIManager::AddUILayer(UIlayer layer, std::string_view name) {
  // The comparison is signed, so None (-1) and a value with bit 31 set are turned away.
  if (layer <= UIlayer{0} || layer > UIlayer::Top) return {};
  if (layers_.Contains(layer)) return layers_.At(layer);
  // Main is 1 << 11: its bit width is 12, so its order is 11.
  const int order = static_cast<int>(std::bit_width(Bits(layer))) - 1;
  const auto canvas = UITool::CreateCanvasRay(fmt::format("{}-{}", name, order), rootCanvas->GetNode(), order);
  return layers_[layer] = canvas->GetNode().GetRect();
}

void UIManager::SetLayerActive(UIlayer layers, bool isShow) {
  // Goes through the layers made so far; one made later is not touched by this call.
  for (const UIlayer layer : layers_.Keys()) {
    if (Bits(layer) & Bits(layers)) layers_.At(layer)->GetNode().SetActive(isShow);
  }
  OnLayersSwitched(layers, isShow);
}

void UIManager::SortLayer(Node& newLayer, int sortLayer) {
  const Ref<Node> above = rootCanvas->GetNode().Children().Find([&](const Ref<Node>& child) {
    const auto canvas = child->GetComponent<engine::Canvas>();
    return child != &newLayer && canvas && canvas->SortingOrder() > sortLayer;
  });
  // When no other canvas sorts higher, the node keeps its place.
  if (above) newLayer.SetSiblingIndex(above->SiblingIndex());
}

}  // namespace Core::UI
