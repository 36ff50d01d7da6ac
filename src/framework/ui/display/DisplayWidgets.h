#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Graphic;
}

// A box that grows with its text up to `maxWidth`, and from there downwards.
class DynamicFitText : public engine::Component {
 public:
  static void Describe(engine::Type<DynamicFitText>& type);

  void ForceUpdateUI();

 private:
  void Update() override { ForceUpdateUI(); }

  engine::Ref<engine::Label> text;
  float maxWidth = 0;
  engine::Ref<engine::Image> bgImage;
  float bgPadding_Left = 10;
  float bgPadding_Right = 10;
  float bgPadding_Top = 10;
  float bgPadding_Bottom = 10;
};

// Rescales and moves elements on a screen that is squatter than `mScreenAspectRatio`, height over width.
class PadUIModifier : public engine::Component {
 public:
  struct ModifierData {
    static void Describe(engine::Type<ModifierData>& type);

    engine::Ref<engine::RectTransform> rectTrans;
    engine::Vec2 scaleXY{1};
    bool extend = false;  // also moves it to `pos_y`
    float pos_y = 0;
  };

  static void Describe(engine::Type<PadUIModifier>& type);
  bool IsPad() const;

 protected:
  void Start() override;

 private:
  float mScreenAspectRatio = 1.4f;
  engine::List<ModifierData> modifierDatas;
};

// An icon in the frame of its quality. Quality 0 has no frame.
class QualityIcon : public engine::Component {
 public:
  static void Describe(engine::Type<QualityIcon>& type);

  void Set(std::string_view sprite, int quality);
  void SetGray(bool gray);

 private:
  engine::Ref<engine::Image> m_quality;
  engine::Ref<engine::Image> m_icon;
  engine::List<std::string> m_qualityRes{"UI/hero_info/cb28", "UI/hero_info/cb29", "UI/hero_info/cb30",
                                         "UI/hero_info/cb31", "UI/hero_info/cb32"};
};

namespace Korvel {

// A row of stars, filled by a value from 0 to 1.
class StarLevelSlider : public engine::Component {
 public:
  static void Describe(engine::Type<StarLevelSlider>& type);

  int num() const { return _maxValue > 0 ? _maxValue : m_stars.Count(); }
  float GetValue() const { return m_value; }
  void SetValue(float value);
  // Shows that many stars, and does not refill them.
  void SetMax(int max);
  void SetIcon(std::string_view star, std::string_view background);
  void Refresh();

 protected:
  // Without `m_stars`, each child is a background star with its lit star in it.
  void OnLoaded() override;
  void OnEnable() override { Refresh(); }

 private:
  engine::List<engine::Ref<engine::Image>> m_stars;
  engine::List<engine::Ref<engine::Image>> m_bg_stars;
  engine::FillOrigin m_fillOrigin = engine::FillOrigin::Left;
  float m_value = 0;
  int _maxValue = 0;
};

// Gives the renderer on its node a place in the drawing order.
class MeshRenderLayer : public engine::Component {
 public:
  static void Describe(engine::Type<MeshRenderLayer>& type);

 protected:
  void Awake() override;

 private:
  int _orderInLayer = 0;
  std::string _sortingLayer;
};

}  // namespace Korvel

// A bar with the text "current/max".
class SliderWithProcess : public engine::Component {
 public:
  static void Describe(engine::Type<SliderWithProcess>& type);

  void UpdateProcess(float current, float max);

 private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> processText;
};

// Greys the graphic on its node.
class UIGray : public engine::Component {
 public:
  static void Describe(engine::Type<UIGray>& type);

  void SetGray(bool gray);

  bool isGray = false;
};

// Greys every graphic that was on or below its node at the first use.
class UIGrayGroup : public UIBind {
 public:
  static void Describe(engine::Type<UIGrayGroup>& type);

  bool IsGray() const { return isGray; }
  void SetGray(bool gray);
  void Refresh();

 private:
  bool isGray = false;
  std::optional<engine::List<engine::Ref<engine::Graphic>>> m_Items;
};

// A tap on its node shows a hint.
class TapShowTip : public engine::Component {
 public:
  static void Describe(engine::Type<TapShowTip>& type);

  int tipLanguageId = 0;

 protected:
  void Start() override;

 private:
  void OnClick();
};
