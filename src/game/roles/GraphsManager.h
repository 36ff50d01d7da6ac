#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

// Has the path graph scanned anew after the furniture has changed, once for all changes of a frame.
class GraphsManager : public Korvel::ComponentSingleton<GraphsManager> {
 public:
  // True also while a scan is only due.
  bool IsScanning() const;
  void SetDirty() { isDirty = true; }

 protected:
  void Start() override { SetDirty(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;

  bool isDirty = false;
};
