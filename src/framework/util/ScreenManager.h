#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

namespace Korvel {

namespace PPI {

// The screen's pixels to the inch. The device's model is not needed.
int GetPPI(std::string_view modle);

}  // namespace PPI

// Spares a very dense screen the pixels that nobody can see, for as long as it is enabled. It also asks for 60 frames
// a second and keeps the screen awake.
class ScreenManager : public ComponentSingleton<ScreenManager> {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
  };

  void SetResolution();

  // From the resolution in use to the device's own.
  int RealX(float x) const;
  int RealY(float y) const;
  int RealWidth(float w) const { return RealX(w); }
  int RealHeight(float w) const { return RealY(w); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  int m_ppi = 326;
  Resolution m_original;
  Resolution m_current;
};

}  // namespace Korvel
