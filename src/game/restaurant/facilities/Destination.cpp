/*
 * Lists the fields of map points for the engine, and finds a free seat, a seat's standing point
 * and the far end of a portal.
 */
#include "game/restaurant/facilities/Destination.h"

#include "framework/util/scene/SceneObjectUtility.h"

void Destination::Describe(engine::Type<Destination>& type) {
  type.Base<Component>().Field("type", &Destination::type).Field("dir", &Destination::dir);
}

void Seat::Describe(engine::Type<Seat>& type) {
  type.Base<Destination>().Field("isPlayFreeAnim", &Seat::isPlayFreeAnim);
}

engine::Ref<Seat> Seat::FirstFree(const engine::List<engine::Ref<Seat>>& seats) {
  // Two calls in a row give the same seat unless the caller sets it in use between them.
  return seats.Find([](engine::Ref<Seat> seat) { return !seat->IsUsing(); });
}

engine::Ref<engine::Node> Seat::WayFindPoint() {
  // Looked up on first use and then kept; a search that found nothing is repeated on the next
  // call.
  if (!wayFindPoint) wayFindPoint = Korvel::SceneObjectUtility::FindChildByName(GetNode(), "WayFind Point");
  return wayFindPoint;
}

void PortalGate::Describe(engine::Type<PortalGate>& type) {
  type.Base<Destination>().Required("target", &PortalGate::target);
}

void PortalGate::OnPortal(engine::Component& role) const {
  role.GetNode().SetPosition(engine::Vec2(target->Position()));
}
