#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

// A window onto a larger `content`, its first child unless named, which the player drags and flings. A drag along an
// axis that it does not scroll goes to the scroll view around it.
class ScrollView : public Widget, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  RectTransform& Content();
  RectTransform& Viewport() const { return GetRect(); }

  // How far the content is moved left and up from its start, in pixels.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset();
  // x is 0 at the left, y is 1 at the top.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = {}; }

  void Restyle(WidgetContext& context) const override;
  std::optional<Rect> TapArea() const override { return GetRect().LocalRect(); }
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float pixels) override;
  bool WantsWheel() const override { return !horizontal; }

  bool horizontal = false;  // instead of vertical
  bool heedsDrags = true;
  Event<Vec2> onValueChanged;

 protected:
  void Awake() override;
  void OnDisable() override;
  virtual void OnScrolled() {}
  int Axis() const { return horizontal ? 0 : 1; }
  void MoveTo(Vec2 offset);

  Ref<RectTransform> content_;

 private:
  void LateUpdate() override;

  Vec2 offset_;
  Vec2 velocity_;
  Vec2 lastOffset_;
  bool dragging_ = false;
};

}  // namespace engine
