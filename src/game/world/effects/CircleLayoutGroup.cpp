/*
 * Places the children of a layout group by angle round its centre. CalculateRadial and Extent both
 * ask PlaceOf for each child's point, so the size that the group reports matches where the
 * children land. PlaceOf takes a first angle and a step from Hypodispersion or Sector, according
 * to the mode, and turns them into a point at the radius.
 */
#include "game/world/effects/CircleLayoutGroup.h"

using engine::kDegToRad;
using engine::Vec2;

void CircleLayoutGroup::Describe(engine::Type<CircleLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("mode", &CircleLayoutGroup::mode)
      .Field("radius", &CircleLayoutGroup::radius)
      .Field("initAngle", &CircleLayoutGroup::initAngle)
      .Field("keepRadLen", &CircleLayoutGroup::keepRadLen)
      .Field("keepRadLenVal", &CircleLayoutGroup::keepRadLenVal)
      .Field("sectorAngle", &CircleLayoutGroup::sectorAngle)
      .Field("sectorAlignCenter", &CircleLayoutGroup::sectorAlignCenter)
      .Field("sectorClockwise", &CircleLayoutGroup::sectorClockwise);
}

void CircleLayoutGroup::CalculateRadial() {
  const auto members = Members();
  for (int i = 0; i < members.Count(); ++i) {
    engine::RectTransform& rect = *members[i]->GetRect();
    const Vec2 size = rect.Size(), middle(0.5f);
    rect.SetAnchors(middle, middle);
    rect.SetPivot(middle);
    rect.Drive(size);
    members[i]->SetLocalPosition(PlaceOf(i, members.Count()));
  }
}

CircleLayoutGroup::Spread CircleLayoutGroup::Hypodispersion(int count) const {
  // Dividing by the count, not by one less, keeps the last child off the first: four children
  // stand 0, 90, 180 and 270 degrees from initAngle.
  return {initAngle * kDegToRad, 2 * engine::kPi / count};
}

CircleLayoutGroup::Spread CircleLayoutGroup::Sector(int count) const {
  const float sign = sectorClockwise ? 1 : -1;
  const float start = initAngle * kDegToRad, arc = sign * sectorAngle * kDegToRad;
  if (keepRadLen) {
    // An arc length over the radius is an angle in radians: 1 along a radius of 2 gives a step of
    // 0.5. A radius of 0 has no such angle, so the step is 0.
    const float step = radius == 0 ? 0 : sign * keepRadLenVal / radius;
    return {sectorAlignCenter ? start + (arc - (count - 1) * step) / 2 : start, step};
  }
  // Leaves a gap at both ends: two children on a 90 degree arc from 0 stand at 30 and 60.
  if (sectorAlignCenter) return {start + arc / (count + 1), arc / (count + 1)};
  // Fills the arc from end to end: three children on 90 degrees stand at 0, 45 and 90. A single
  // child stays at the start, which also avoids dividing by zero.
  return {start, count > 1 ? arc / (count - 1) : 0};
}

Vec2 CircleLayoutGroup::PlaceOf(int index, int count) const {
  const Spread spread = mode == LayoutMode::Sector ? Sector(count) : Hypodispersion(count);
  const float angle = spread.first + index * spread.step;
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 CircleLayoutGroup::Extent() const {
  const auto members = Members();
  engine::Rect extent{};
  for (int i = 0; i < members.Count(); ++i) {
    const Vec2 size = members[i]->GetRect()->Size() * Vec2(members[i]->LocalScale());
    const auto box = engine::Rect::FromCenter(PlaceOf(i, members.Count()), size);
    extent = i == 0 ? box : extent.Union(box);
  }
  // Neither side is reported smaller than the radius, even for a group without children.
  return glm::max(extent.Size(), radius);
}
