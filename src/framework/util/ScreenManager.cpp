/*
 * Lowers the resolution scale on screens denser than `m_ppi`, and converts coordinates back to the
 * device's pixels. Awake must record the device's size before SetResolution, which scales from it;
 * OnDisable restores full scale.
 */
#include "framework/util/ScreenManager.h"

#include "engine/core/Application.h"
#include "engine/services/Device.h"

namespace Korvel {
namespace {

using engine::Device;

// Value times numerator over denominator, in single precision.
int Scaled(float value, int denominator, int numerator) {
  return engine::RoundToInt(value / static_cast<float>(denominator) * static_cast<float>(numerator));
}

}  // namespace

// The geometric mean of the horizontal and vertical densities.
int PPI::GetPPI(std::string_view) { return engine::RoundToInt(std::sqrt(Device::Info().xdpi * Device::Info().ydpi)); }

void ScreenManager::Awake() {
  constexpr int kFrameRate = 60;
  ComponentSingleton::Awake();
  engine::Application::GetSettings().targetFrameRate = kFrameRate;
  engine::Application::GetSettings().neverSleep = true;
  const engine::DeviceInfo& device = Device::Info();
  m_original = m_current = {device.screenWidth, device.screenHeight, device.refreshRate};
  SetResolution();
}

void ScreenManager::SetResolution() {
  const int ppi = PPI::GetPPI(Device::Info().model);
  // A screen at or below the target density keeps its full resolution; it is never scaled up.
  if (ppi <= m_ppi) return;
  const auto target = static_cast<float>(m_ppi);
  // At 652 pixels to the inch and a target of 326, a width of 1080 becomes 540, and RealX(100)
  // then gives 200.
  m_current = {Scaled(target, ppi, m_original.width), Scaled(target, ppi, m_original.height), m_original.refreshRate};
  engine::Application::GetSettings().resolutionScale = target / static_cast<float>(ppi);
}

int ScreenManager::RealX(float x) const { return Scaled(x, m_current.width, m_original.width); }

int ScreenManager::RealY(float y) const { return Scaled(y, m_current.height, m_original.height); }

void ScreenManager::OnDisable() { engine::Application::GetSettings().resolutionScale = 1; }

}  // namespace Korvel
