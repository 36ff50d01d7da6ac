#pragma once

#include "engine/render/DrawEffect.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class DrawList;

// What a node of the interface inherits from those above it.
struct WidgetContext {
  Rect clip;                      // in the world
  std::optional<Rect> hole = {};  // in the world: graphics show only outside it
  float alpha = 1;
  DrawEffect effect = DrawEffect::None;
  bool takesTaps = true;
};

// A component of the interface. Its node has a rectangle, and a canvas above it draws it and offers it the taps.
class Widget : public Component {
 public:
  static void Describe(Type<Widget>& type) {
    type.Base<Component>()
        .WithRect()
        .Field("backdrop", &Widget::backdrop_)
        .Field("fillsWindow", &Widget::fillsWindow_)
        .Field("coversWindow", &Widget::coversWindow_);
  }

  RectTransform& GetRect() const { return *GetNode().GetRect(); }
  // A backdrop belongs to its parent's own look: it is drawn before all its siblings, wherever they are moved.
  bool IsBackdrop() const { return backdrop_; }
  // Whether, in a window wider than the screen, it goes on beside the screen to the window's edges when it spans the
  // screen's width: a bar along an edge runs to the window's corners, and a wallpaper covers the whole window. `world`
  // is its rectangle in the world. It is drawn again beside itself, every RepeatWidth, so that its pattern runs on.
  virtual bool FillsWindow(const Rect& /*world*/) const { return fillsWindow_; }
  void SetFillsWindow(bool fills) { fillsWindow_ = fills; }
  // In its own space: how far apart the copies beside it stand, so that its pattern runs on.
  virtual float RepeatWidth() const { return GetRect().LocalRect().Width(); }
  // Whether, in a window wider than the screen, it covers the window as it covers the screen: the dimming behind a
  // panel, the burst of rays behind a reward, a guide's shade. Nothing clips it to the screen, and one that spans the
  // screen's width grows about its middle, so that it stands out past the window's sides by as much as it stands out
  // past the screen's. A plain colour over the whole screen is always one.
  virtual bool CoversWindow(const Rect& /*world*/) const { return coversWindow_; }
  void SetCoversWindow(bool covers) { coversWindow_ = covers; }
  // Draws it as above, `reach` being the window in the world; the list's clip already lets it show there.
  virtual void DrawOverWindow(DrawList& list, const WidgetContext& context, const Rect& reach);

  // Changes what this node and those below it inherit.
  virtual void Restyle(WidgetContext& /*context*/) const {}
  // In the node's own space, which is already the list's transform. It must not change the graph.
  virtual void Draw(DrawList& /*list*/, const WidgetContext& /*context*/) {}
  // Where, in the node's own space, the widget stops a tap; nothing when it lets all taps through.
  virtual std::optional<Rect> TapArea() const { return std::nullopt; }

  // The room that the content asks for; nothing when it has no wish.
  virtual std::optional<float> ContentWidth() const { return std::nullopt; }
  virtual std::optional<float> ContentHeight(float /*width*/) const { return std::nullopt; }
  // False for a picture that would look wrong at another width than its own.
  virtual bool CanStretch() const { return true; }

 private:
  bool backdrop_ = false;
  bool fillsWindow_ = false;
  bool coversWindow_ = false;
};

// A widget that shows something in one colour.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  DrawEffect Effect() const { return effect_; }
  void SetEffect(DrawEffect effect) { effect_ = effect; }
  bool IsGrey() const { return effect_ == DrawEffect::Grey; }
  void SetGrey(bool grey) { effect_ = grey ? DrawEffect::Grey : DrawEffect::None; }

  // Whether it stops taps. Off by default: buttons and scroll views take their own.
  bool IsTapTarget() const { return tapTarget_; }
  void SetTapTarget(bool tapTarget) { tapTarget_ = tapTarget; }

  void Draw(DrawList& list, const WidgetContext& context) final;
  std::optional<Rect> TapArea() const override;

 protected:
  // `alpha` is that of the groups above; the effect is set.
  virtual void Paint(DrawList& list, float alpha) = 0;
  Color Faded(float alpha) const { return color_.WithAlpha(color_.a * alpha); }

  Color color_;

 private:
  DrawEffect effect_ = DrawEffect::None;
  bool tapTarget_ = false;
};

// Fades or greys a whole subtree, or lets taps pass through it.
class CanvasGroup : public Widget {
 public:
  static void Describe(Type<CanvasGroup>& type);
  void Restyle(WidgetContext& context) const override;

  float alpha = 1;
  bool blocksTaps = true;
  DrawEffect effect = DrawEffect::None;
};

// Shows its subtree, and takes taps for it, only within its rectangle.
class RectMask : public Widget {
 public:
  void Restyle(WidgetContext& context) const override;
};

// Lets its subtree show, and take taps, beside the screen out to the window's edges, in a window wider than the screen:
// for what stands over the world, such as the bubbles over tables, where the world is seen.
class WindowReach : public Widget {
 public:
  void Restyle(WidgetContext& context) const override;
};

// An invisible rectangle that stops taps.
class TapBlocker : public Widget {
 public:
  std::optional<Rect> TapArea() const override { return GetRect().LocalRect(); }
};

}  // namespace engine
