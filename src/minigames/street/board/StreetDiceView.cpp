/*
 * Plays a die roll whose result is fixed before it starts. Roll stores the point and sets a
 * countdown; Update swaps faces while it runs, and the frame in which it runs out puts the stored
 * point on the die and on the resting image, if there is one.
 */
#include "minigames/street/board/StreetDiceView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "framework/util/widgets/EngineEx.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kFaceTime = 0.08f;

}  // namespace

void StreetDiceView::Describe(engine::Type<StreetDiceView>& type) {
  type.Base<Component>().Required("face", &StreetDiceView::face).Field("restFace", &StreetDiceView::restFace);
}

void StreetDiceView::Roll(int point) {
  _point = std::clamp(point, 1, 6);
  _left = kRollTime;
  // At zero the first Update changes the face at once.
  _nextFace = 0;
  engine::Node& node = face->GetNode();
  // A roll begun during another would otherwise leave two spins turning the same node.
  engine::Tweens::Kill(node);
  node.SetLocalRotation(0);
  // Two full turns, so the die ends upright.
  engine::Tweens::LocalRotateBy(node, -720, kRollTime).SetEase(engine::Ease::OutCubic);
  engine::Tweens::PunchScale(node, engine::Vec3(0.25f, 0.25f, 0), kRollTime, 6, 0.5f);
}

void StreetDiceView::Update() {
  if (_left <= 0) return;
  _left -= engine::Time::DeltaTime();
  if (_left <= 0) {
    ShowFace(_point);
    if (restFace) EngineEx::SetSprite(restFace, "street_dice_" + std::to_string(_point));
    return;
  }
  _nextFace -= engine::Time::DeltaTime();
  if (_nextFace > 0) return;
  _nextFace = kFaceTime;
  // Any face but the one showing, from the stream that leaves the rules' draws alone.
  ShowFace((_shown + engine::Random::Side().Range(1, 6) - 1) % 6 + 1);
}

void StreetDiceView::ShowFace(int shown) {
  _shown = shown;
  EngineEx::SetSprite(face, "street_dice_" + std::to_string(shown));
}
