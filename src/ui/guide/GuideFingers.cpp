#include "data/config/rows/GuideRows.h"
#include "framework/util/scene/CameraEx.h"
#include "game/guide/GuideStep.h"
#include "ui/guide/GuideView.h"

namespace Core {

namespace {

// Where the picture sits beside a target, and how it is turned and mirrored to point at it.
struct FingerPose {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec3 scale{1, 1, 1};
};

// Beside the target, its tip at the target's edge; or, for no side, on the target with its tip on the target's middle.
// On a target more than twice as wide as the hand, such as a card with its picture on the left and its words beside
// it, the tip stands a hand's width in from the left edge instead: the hand lies over the picture, not the words.
FingerPose PoseBeside(int fingerRotation, engine::Vec2 target, engine::Vec2 finger, float interval, engine::Vec2 tip) {
  const float in = target.x > 2 * finger.x ? finger.x - target.x / 2 : 0;
  switch (fingerRotation) {
    case 1: return {{-(target.x + finger.x) / 2 - interval, 0, 0}};
    case 2: return {{(target.x + finger.x) / 2 + interval, 0, 0}, 0, {-1, 1, 1}};
    case 3: return {{0, -(target.y + finger.y) / 2 - interval, 0}, 90};
    case 4: return {{0, (target.y + finger.y) / 2 + interval, 0}, 270, {1, -1, 1}};
    default: return {{in - tip.x, -tip.y, 0}};
  }
}

float ArrowTurn(int fingerRotation) {
  switch (fingerRotation) {
    case 2: return 180;
    case 3: return 90;
    case 4: return 270;
    default: return 0;
  }
}

}  // namespace

void IGuideFinger::Describe(engine::Type<IGuideFinger>& type) {
  type.Base<engine::Component>()
      .Field("finger", &IGuideFinger::finger)
      .Field("interval", &IGuideFinger::interval)
      .Field("tip", &IGuideFinger::tip);
}

void IGuideFinger::Awake() {
  if (!finger && GetNode().ChildCount() > 0) finger = GetNode().Child(0);
  engine::RectTransform& rect = *GetNode().GetRect();
  fingerSize = rect.Size();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(fingerSize);
}

void IGuideFinger::ShowFinger(GuideStep& step, engine::Node* targetNode) {
  target = targetNode;
  fingerRotation = step.cfg->fingerRotation;
  showsFinger = step.isShowFinger;
  GetNode().SetActive(showsFinger);
  if (showsFinger) OnShow();
}

void IGuideFinger::LateUpdate() {
  if (showsFinger && target) OnShow();
}

void IGuideFinger::OnShow() {
  if (!target || !finger) return;
  // Over the middle of an interface target, whatever its pivot; over the point of one in the world.
  const engine::Ref<engine::RectTransform> targetRect = target->GetRect();
  if (targetRect) {
    GetNode().SetPosition(targetRect->WorldRect().Center());
  } else {
    TransformExtension::SyncUIPos(GetNode(), target);
  }
  const engine::Vec2 targetSize = targetRect ? targetRect->Size() : engine::Vec2(0, 0);
  const FingerPose pose = PoseBeside(fingerRotation, targetSize, fingerSize, interval, tip);
  finger->SetLocalPosition(pose.position);
  finger->SetLocalEulerAngles({0, 0, pose.rotation});
  finger->SetLocalScale(pose.scale);
}

void GuideArrow::ShowFinger(GuideStep& step, engine::Node* targetNode) {
  IGuideFinger::ShowFinger(step, targetNode);
  if (showsFinger) GetNode().SetLocalEulerAngles({0, 0, ArrowTurn(fingerRotation)});
}

void GuideFingerManager::Describe(engine::Type<GuideFingerManager>& type) {
  type.Base<engine::Component>()
      .Required("finger", &GuideFingerManager::finger)
      .Required("arrow", &GuideFingerManager::arrow);
}

void GuideFingerManager::ShowGuideFinger(GuideStep& step, engine::Node* target) {
  if (step.cfg->finger == 1) {
    arrow->GetNode().SetActive(false);
    finger->ShowFinger(step, target);
  } else if (step.cfg->finger == 2) {
    finger->GetNode().SetActive(false);
    arrow->ShowFinger(step, target);
  }
}

void GuideFingerManager::Hide() { GetNode().SetActive(false); }

}  // namespace Core
