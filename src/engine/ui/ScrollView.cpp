/*
 * Turns drags, wheel steps and set positions into one pixel offset and hangs the content by it.
 * Every change of the offset goes through MoveTo, which shifts the content, calls OnScrolled and
 * then tells the listeners. During a drag LateUpdate only measures the speed; after the release
 * that speed carries the content on and fades, or a spring takes over beyond an end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

// The share of speed left after a second. Raised to the frame's seconds it fades alike at any
// frame rate: half a second leaves about 0.22.
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 10;
constexpr float kSpringSeconds = 0.1f;
constexpr float kPullBeyondEnds = 0.35f;
constexpr float kWheelGain = 2;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Widget>()
      .AsNode()
      .Field("content", &ScrollView::content_)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("onValueChanged", &ScrollView::onValueChanged);
}

// The content hangs from the top left corner, and is as broad as the view across the direction of scrolling.
RectTransform& ScrollView::Content() {
  if (!content_) {
    Node& node = GetNode();
    content_ =
        (node.ChildCount() > 0 ? node.Child(0) : Node::Create("content", node))->GetOrAddComponent<RectTransform>();
  }
  // Tested at each call, but content that already fits is left alone, so asking for it does not
  // undo the scrolling.
  if (content_->Pivot() != Vec2(0, 1) || !content_->IsStretched(1 - Axis())) {
    content_->SetPivot({0, 1});
    content_->SetAnchors({0, horizontal ? 0 : 1}, {horizontal ? 0 : 1, 1});
    content_->SetLength(1 - Axis(), 0);
    content_->SetAnchoredPosition({});
  }
  return *content_;
}

void ScrollView::Awake() { Content(); }

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

Vec2 ScrollView::MaxOffset() { return glm::max(Content().Size() - Viewport().Size(), 0.0f); }

void ScrollView::SetOffset(Vec2 offset) {
  Layout::Flush();
  StopMovement();
  MoveTo(glm::clamp(offset, Vec2(0), MaxOffset()));
}

Vec2 ScrollView::NormalizedPosition() {
  const Vec2 range = MaxOffset();
  // The offset grows downwards while y is 1 at the top: 100 of 400 pixels gives 0.75. With no room
  // to scroll the answer is the start, and nothing is divided by zero.
  return {range.x > 0 ? offset_.x / range.x : 0, range.y > 0 ? 1 - offset_.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Layout::Flush();
  SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

// Does not clamp, since a drag and the spring both need offsets beyond the ends.
void ScrollView::MoveTo(Vec2 offset) {
  if (std::exchange(offset_, offset) == offset) return;
  Content().SetAnchoredPosition({-offset.x, offset.y});
  OnScrolled();
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Restyle(WidgetContext& context) const {
  context.clip = context.clip.Intersection(GetRect().WorldRect());
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  return horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = IsActiveAndEnabled();
  lastOffset_ = offset_;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !heedsDrags) return;
  const Vec2 moved =
      UiSpace::ToLocal(GetNode(), event.position) - UiSpace::ToLocal(GetNode(), event.position - event.delta);
  const int axis = Axis();
  Vec2 offset = offset_;
  // Judged before the move: beyond an end, a pull of 10 pixels moves the content 3.5.
  const bool beyondEnds = offset[axis] < 0 || offset[axis] > MaxOffset()[axis];
  offset[axis] += (horizontal ? -moved.x : moved.y) * (beyondEnds ? kPullBeyondEnds : 1);
  MoveTo(offset);
}

void ScrollView::OnWheel(float pixels) { SetOffset(offset_ - Vec2(pixels * kWheelGain)); }

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDeltaTime();
  if (seconds <= 0) return;
  if (dragging_) {
    velocity_ = Lerp(velocity_, (offset_ - std::exchange(lastOffset_, offset_)) / seconds, 0.5f);
    return;
  }
  if (offset_ == Vec2(0) && velocity_ == Vec2(0)) return;

  const Vec2 inside = glm::clamp(offset_, Vec2(0), MaxOffset());
  if (glm::distance(inside, offset_) > 0.5f) {
    return MoveTo(SmoothDamp(offset_, inside, velocity_, kSpringSeconds, seconds));
  }
  velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  // Within half a pixel beyond an end, or once slow, the speed drops to zero and the next line
  // lands exactly inside.
  if (inside != offset_ || glm::length(velocity_) < kRestingSpeed) StopMovement();
  MoveTo(inside + velocity_ * seconds);
}

}  // namespace engine
