/*
 * Small display components that do not depend on one another, set up through the fields that their
 * Describe methods register. Some do their work once as they wake or start, the fitted text box
 * measures itself again at each Update, and others wait for a setter call. The star row needs its
 * lists filled by OnLoaded before a value, a maximum or a sprite can reach the stars.
 */
#include "framework/ui/display/DisplayWidgets.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"

void DynamicFitText::Describe(engine::Type<DynamicFitText>& type) {
  type.Field("text", &DynamicFitText::text)
      .Field("maxWidth", &DynamicFitText::maxWidth)
      .Field("bgImage", &DynamicFitText::bgImage)
      .Field("bgPadding_Left", &DynamicFitText::bgPadding_Left)
      .Field("bgPadding_Right", &DynamicFitText::bgPadding_Right)
      .Field("bgPadding_Top", &DynamicFitText::bgPadding_Top)
      .Field("bgPadding_Bottom", &DynamicFitText::bgPadding_Bottom);
}

void DynamicFitText::ForceUpdateUI() {
  const auto resize = [](engine::RectTransform& rect, engine::Vec2 size) {
    // This runs at every Update, so a size is written only when it differs.
    if (rect.Size() != size) rect.SetSize(size);
  };
  // With maxWidth 200, a text that prefers 120 gets a box 120 wide, and one that prefers 300 gets
  // 200 and grows in height instead.
  const float width = std::min(text->PreferredWidth(), maxWidth);
  // Wrapping goes on before the height is measured below. The width check skips this once the box
  // already has its full width.
  if (width >= maxWidth && text->GetRect().Size().x != width) text->SetWrap(true);
  const engine::Vec2 size(width, *text->ContentHeight(width));
  resize(text->GetRect(), size);
  if (!bgImage) return;

  // With the default paddings of 10, a text of 200 by 60 gives a background of 220 by 80. The
  // component's own node takes the same size.
  const engine::Vec2 padded = size + engine::Vec2(bgPadding_Left + bgPadding_Right, bgPadding_Top + bgPadding_Bottom);
  resize(bgImage->GetRect(), padded);
  resize(*GetNode().GetRect(), padded);
}

void PadUIModifier::ModifierData::Describe(engine::Type<ModifierData>& type) {
  type.Field("rectTrans", &ModifierData::rectTrans)
      .Field("scaleXY", &ModifierData::scaleXY)
      .Field("extend", &ModifierData::extend)
      .Field("pos_y", &ModifierData::pos_y);
}

void PadUIModifier::Describe(engine::Type<PadUIModifier>& type) {
  type.Field("mScreenAspectRatio", &PadUIModifier::mScreenAspectRatio)
      .Field("modifierDatas", &PadUIModifier::modifierDatas);
}

// A portrait screen of 1536 by 2048 gives 1.33, below the default 1.4, and counts as a pad; 1080
// by 1920 gives 1.78 and does not.
bool PadUIModifier::IsPad() const { return engine::Screen::Size().y / engine::Screen::Size().x < mScreenAspectRatio; }

void PadUIModifier::Start() {
  if (!IsPad()) return;
  for (const auto& [rect, scale, extend, y] : modifierDatas) {
    rect->GetNode().SetLocalScale({scale, 0});
    // Only the height changes; x stays where the layout put it.
    if (extend) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}

void QualityIcon::Describe(engine::Type<QualityIcon>& type) {
  type.Field("m_quality", &QualityIcon::m_quality)
      .Field("m_icon", &QualityIcon::m_icon)
      .Field("m_qualityRes", &QualityIcon::m_qualityRes);
}

void QualityIcon::Set(std::string_view sprite, int quality) {
  EngineEx::SetSprite(m_icon, sprite);
  // Quality counts from 1, so 1 takes the first frame and 5 the last of the default five. The
  // caller must keep it within the list; 0 skips the lookup and hides the frame below.
  if (quality != 0) EngineEx::SetSprite(m_quality, m_qualityRes[quality - 1]);
  m_quality->SetEnabled(quality != 0);
}

void QualityIcon::SetGray(bool gray) { m_icon->SetGrey(gray); }

namespace Korvel {

void StarLevelSlider::Describe(engine::Type<StarLevelSlider>& type) {
  type.Field("m_stars", &StarLevelSlider::m_stars)
      .Field("m_bg_stars", &StarLevelSlider::m_bg_stars)
      .Field("m_fillOrigin", &StarLevelSlider::m_fillOrigin)
      .Field("m_value", &StarLevelSlider::m_value)
      .Field("_maxValue", &StarLevelSlider::_maxValue);
}

void StarLevelSlider::OnLoaded() {
  // Loops over the children only when no stars were set in the data; otherwise over an empty list.
  // Both lists are filled in step, because SetMax uses one index for the two. Each child needs a
  // first child that holds the lit star.
  for (const auto& star : m_stars.empty() ? GetNode().Children() : engine::List<engine::Ref<engine::Node>>{}) {
    m_bg_stars.push_back(star->GetComponent<engine::Image>());
    m_stars.push_back(star->Child(0)->GetComponent<engine::Image>());
  }
  for (const auto& star : m_stars) {
    star->mode = engine::ImageMode::Filled;
    star->fillMethod = engine::FillMethod::Horizontal;
    star->fillOrigin = m_fillOrigin;
  }
}

void StarLevelSlider::SetValue(float value) {
  // An unchanged value does nothing, so after SetMax, which alters how the value is shared out,
  // call Refresh to fill the stars anew.
  if (std::exchange(m_value, value) != value) Refresh();
}

void StarLevelSlider::SetMax(int max) {
  // The clamp keeps num() within the list for the loop in Refresh. A max of 0 hides every star,
  // yet num() then falls back to the full count.
  _maxValue = std::clamp(max, 0, m_stars.Count());
  for (int i = 0; i < m_stars.Count(); ++i) {
    m_stars[i]->GetNode().SetActive(i < _maxValue);
    m_bg_stars[i]->GetNode().SetActive(i < _maxValue);
  }
}

void StarLevelSlider::SetIcon(std::string_view star, std::string_view background) {
  for (const auto& image : m_stars) EngineEx::SetSprite(image, star);
  for (const auto& image : m_bg_stars) EngineEx::SetSprite(image, background);
}

void StarLevelSlider::Refresh() {
  for (int i = 0; i < num(); ++i) {
    // The value is spread over the shown stars: 0.5 over 5 stars makes 2.5, so the first two get
    // 1, the third 0.5 and the others 0.
    const float share = engine::Clamp01(m_value * static_cast<float>(num()) - static_cast<float>(i));
    // For an origin other than Left the complement is set, so a share of 0.25 becomes a fill of
    // 0.75.
    m_stars[i]->SetFillAmount(m_fillOrigin == engine::FillOrigin::Left ? share : 1 - share);
  }
}

void MeshRenderLayer::Describe(engine::Type<MeshRenderLayer>& type) {
  type.Field("_orderInLayer", &MeshRenderLayer::_orderInLayer).Field("_sortingLayer", &MeshRenderLayer::_sortingLayer);
}

void MeshRenderLayer::Awake() {
  const auto renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  renderer->sortingOrder = _orderInLayer;
  // Trimmed before the test, so a name of blanks counts as empty and the renderer keeps the layer
  // it has.
  _sortingLayer = std::string(engine::Trim(_sortingLayer));
  if (!_sortingLayer.empty()) renderer->sortingLayer = engine::FromText<engine::SortingLayer>(_sortingLayer);
}

}  // namespace Korvel

void SliderWithProcess::Describe(engine::Type<SliderWithProcess>& type) {
  type.Field("slider", &SliderWithProcess::slider).Field("processText", &SliderWithProcess::processText);
}

void SliderWithProcess::UpdateProcess(float current, float max) {
  // A max of 0 or less shows an empty bar instead of dividing by it, while the text still prints
  // both numbers as given.
  slider->SetValue(max > 0 ? current / max : 0);
  processText->SetText(engine::Format("{0}/{1}", current, max));
}

void UIGray::Describe(engine::Type<UIGray>& type) {
  type.Field("isGray", &UIGray::isGray).Action("SetGray", &UIGray::SetGray);
}

void UIGray::SetGray(bool gray) {
  isGray = gray;
  GraphicEx::SetGray(GetComponent<engine::Graphic>(), gray);
}

void UIGrayGroup::Describe(engine::Type<UIGrayGroup>& type) {
  type.Field("isGray", &UIGrayGroup::isGray).Action("SetGray", &UIGrayGroup::SetGray);
}

void UIGrayGroup::SetGray(bool gray) {
  if (std::exchange(isGray, gray) != gray) Refresh();
}

void UIGrayGroup::Refresh() {
  // Collected once and kept, so graphics added below the node later are not greyed.
  if (!m_Items) m_Items = GetNode().GetComponentsInChildren<engine::Graphic>(true);
  for (const auto& graphic : *m_Items) GraphicEx::SetGray(graphic, isGray);
}

void TapShowTip::Describe(engine::Type<TapShowTip>& type) {
  type.WithRect().Field("tipLanguageId", &TapShowTip::tipLanguageId);
}

// The node needs no button of its own, since one is added if it is missing.
void TapShowTip::Start() { GetNode().GetOrAddComponent<engine::Button>()->onClick.Add({this, &TapShowTip::OnClick}); }

void TapShowTip::OnClick() {
  // Without a valid id, the tap logs an error and shows the same message as a toast, naming the
  // node whose id has to be filled in.
  if (tipLanguageId > 0) return Toast::Show(tipLanguageId);
  const std::string complaint = fmt::format("条件不足点击提示，请为 {} -【TapShowTip】添加语言包id", GetNode().Name());
  engine::Log::Error("{}", complaint);
  Toast::Show(complaint);
}
