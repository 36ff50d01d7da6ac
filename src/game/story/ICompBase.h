#pragma once

#include "engine/scene/Component.h"

class ICompBase;

// Whoever shows story widgets, and hears when each is finished with.
class ICompManager {
 public:
  virtual void FinishComp(int mainConfigId, ICompBase& comp) = 0;

 protected:
  ~ICompManager() = default;
};

// The base of a widget that a story shows, such as a picture to tap. It reports to its manager when it is done.
class ICompBase : public engine::Component {
 public:
  void Show(ICompManager& manager, int mainConfigId, int configId);
  void Finish();

 protected:
  virtual void OnShow() {}

  ICompManager* _manager = nullptr;
  int _mainConfigId = 0;
  int _configId = 0;
};
