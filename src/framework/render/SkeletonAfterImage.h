#pragma once

#include "engine/anim/WorldFigure.h"
#include "framework/core/singletons/ComponentSingleton.h"

// Supplies the snapshots of after-images, and their timing.
class SkeletonAfterImageMgr : public Korvel::ComponentManagerBase<SkeletonAfterImageMgr> {
 public:
  static void Describe(engine::Type<SkeletonAfterImageMgr>& type);

  float AfterImageDuration() const { return afterImageDuration; }
  float SpawnInterval() const { return spawnInterval; }
  static engine::Ref<engine::FigureSnapshot> Create();
  static void Recycle(engine::Ref<engine::FigureSnapshot> snapshot);

 private:
  float afterImageDuration = 1;
  float spawnInterval = 0.1f;
};

// Leaves fading copies of a figure behind it while it moves.
class SkeletonAfterImage : public engine::Component {
 public:
  static void Describe(engine::Type<SkeletonAfterImage>& type);

  // Does nothing without a figure.
  void CreateAfterImage();

  engine::Ref<engine::WorldFigure> bakeMesh;
  engine::Color afterImageMaterial{1, 1, 1, 0.5f};  // the tint of a fresh copy
  bool enableAfterImage = false;

 protected:
  void Start() override;
  // Gives back the copies that are still fading.
  void OnDisable() override;

 private:
  struct Copy {
    engine::Ref<engine::FigureSnapshot> snapshot;
    float elapsed = 0;
  };

  void Update() override;
  void Fade();

  float _afterImageDuration = 1;
  float _spawnInterval = 0.1f;
  float timer = 0;  // of moving
  engine::Vec3 _lastPos{0};
  engine::List<Copy> copies_;
};
