/*
 * Leaves a trail of fading snapshots behind a moving figure. Each frame first ages the copies
 * already out, then adds one if the figure has moved for long enough. The manager supplies timing
 * and snapshots, while the component owns the list of live copies, so whatever leaves that list
 * must go through Recycle.
 */
#include "framework/render/SkeletonAfterImage.h"

#include "engine/core/Time.h"
#include "framework/assets/Assets.h"

void SkeletonAfterImageMgr::Describe(engine::Type<SkeletonAfterImageMgr>& type) {
  type.Field("afterImageDuration", &SkeletonAfterImageMgr::afterImageDuration)
      .Field("spawnInterval", &SkeletonAfterImageMgr::spawnInterval);
}

engine::Ref<engine::FigureSnapshot> SkeletonAfterImageMgr::Create() {
  const engine::Ref<engine::Node> node = Assets::Instantiate("AfterImage");
  if (!node) return nullptr;
  node->SetActive(true);
  return node->GetOrAddComponent<engine::FigureSnapshot>();
}

void SkeletonAfterImageMgr::Recycle(engine::Ref<engine::FigureSnapshot> snapshot) {
  if (snapshot) Assets::Destroy(snapshot->GetNode(), Core::EAssetUnloadLevel::Normal);
}

void SkeletonAfterImage::Describe(engine::Type<SkeletonAfterImage>& type) {
  type.Field("bakeMesh", &SkeletonAfterImage::bakeMesh)
      .Field("afterImageMaterial", &SkeletonAfterImage::afterImageMaterial)
      .Field("enableAfterImage", &SkeletonAfterImage::enableAfterImage);
}

void SkeletonAfterImage::Start() {
  _afterImageDuration = SkeletonAfterImageMgr::Instance().AfterImageDuration();
  _spawnInterval = SkeletonAfterImageMgr::Instance().SpawnInterval();
}

void SkeletonAfterImage::OnDisable() {
  for (const Copy& copy : std::exchange(copies_, {})) SkeletonAfterImageMgr::Recycle(copy.snapshot);
}

void SkeletonAfterImage::Update() {
  Fade();
  const engine::Vec3 position = GetNode().Position();
  // Fade has already run, so copies keep fading while the figure rests or the flag is off. The
  // timer counts only frames with movement.
  if (!enableAfterImage || glm::distance(position, _lastPos) < 1e-5f) return;
  _lastPos = position;
  timer += engine::Time::DeltaTime();
  if (timer < _spawnInterval) return;
  // The surplus is dropped: with 0.03 s frames and an interval of 0.1 s, a copy appears every
  // fourth moving frame.
  timer = 0;
  CreateAfterImage();
}

void SkeletonAfterImage::CreateAfterImage() {
  constexpr float kDepth = -0.1f;
  if (!bakeMesh) return;
  const engine::Node& figure = bakeMesh->GetNode();
  const auto snapshot = SkeletonAfterImageMgr::Create();
  if (!snapshot) return;
  snapshot->pose = bakeMesh->Pose();
  snapshot->color = afterImageMaterial;
  engine::Node& node = snapshot->GetNode();
  node.SetPosition(engine::Vec3(engine::Vec2(figure.Position()), kDepth));
  node.SetEulerAngles(figure.EulerAngles());
  node.SetLocalScale(figure.WorldScale());
  copies_.push_back({snapshot});
}

void SkeletonAfterImage::Fade() {
  for (Copy& copy : copies_) {
    copy.elapsed += engine::Time::DeltaTime();
    // Clearing the reference marks the copy for RemoveIf and skips the division below, which also
    // covers a duration of 0.
    if (copy.elapsed >= _afterImageDuration) SkeletonAfterImageMgr::Recycle(std::exchange(copy.snapshot, nullptr));
    // A tint alpha of 0.5 is down to 0.375 after a quarter of the duration.
    if (copy.snapshot) copy.snapshot->color.a = afterImageMaterial.a * (1 - copy.elapsed / _afterImageDuration);
  }
  copies_.RemoveIf([](const Copy& copy) { return !copy.snapshot; });
}
