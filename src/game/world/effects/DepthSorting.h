#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

namespace engine {
class IsoObject;
class SortingGroup;
}  // namespace engine

// Has the sorting group of its node drawn by its height on the screen.
class SortingElement : public engine::Component {
 public:
  static void Describe(engine::Type<SortingElement>& type);

  engine::Vec3 SortingPoint() const { return GetNode().Position() + engine::Vec3(offsetPoint, 0); }
  int SortingOrder() const;
  void SetSortingOrder(int order);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vec2 offsetPoint{0};
  engine::Ref<engine::SortingGroup> sortingGroup;
};

// Numbers the sorting elements every frame, from 1 for the highest on the screen, which is drawn first.
class SortingManager : public Korvel::ComponentSingleton<SortingManager> {
 public:
  // Lists every element that exists, active or not.
  void Init();
  void AddElement(SortingElement& element) { elements.push_back(element); }
  void RemoveElement(SortingElement& element) { elements.Remove(&element); }

 private:
  void Update() override;

  engine::List<engine::Ref<SortingElement>> elements;
};

// Settles the isometric objects that were reported as moved, each once a frame.
class IsoWorldHelp : public Korvel::ComponentManagerBase<IsoWorldHelp> {
 public:
  void OnIsoFixTransform(engine::Ref<engine::IsoObject> object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;

  engine::List<engine::Ref<engine::IsoObject>> isoObjects;
};
