/*
 * Scores the device's hardware, turns the score into a tier and hands the tier to the registered
 * handlers. The manager does this once when it wakes; a later SetQuality takes the same path to
 * the handlers. Handlers on nodes add themselves in Awake and fetch the present tier in OnEnable,
 * because adding a handler does not send it one. SystemQuality reads the profile for the tier back
 * from the manager, while the node handlers work from the tier alone.
 */
#include "framework/render/Quality.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/Device.h"
#include "framework/core/boot/GameModule.h"

namespace Core::Quality {
namespace {

// With steps 6 and 8 and a middle score of 80, 4 gives 50, 6 gives 80 and 8 gives 100.
float Rate(int value, int good, int best, float goodScore) {
  return value >= best ? 100 : value >= good ? goodScore : 50;
}

// Looks for the words anywhere in the text, with case mattering. The best list is tried first, so
// a text that matches both lists rates 100.
float Rate(std::string_view text, std::initializer_list<std::string_view> good,
           std::initializer_list<std::string_view> best) {
  const auto isNamed = [text](std::string_view word) { return text.find(word) != text.npos; };
  return std::ranges::any_of(best, isNamed) ? 100 : std::ranges::any_of(good, isNamed) ? 60 : 50;
}

engine::Ref<QualityManager> Manager() { return GameModule::Get<QualityManager>(); }

}  // namespace

void PerformanceProfile::Describe(engine::Type<PerformanceProfile>& type) {
  type.Field("quality", &PerformanceProfile::quality)
      .Field("targetFrameRate", &PerformanceProfile::targetFrameRate)
      .Field("enableHighDetailModels", &PerformanceProfile::enableHighDetailModels)
      .Field("textureQuality", &PerformanceProfile::textureQuality)
      .Field("enableShadows", &PerformanceProfile::enableShadows)
      .Field("updateInterval", &PerformanceProfile::updateInterval);
}

DevicePerformanceInfo DevicePerformanceInfo::GetCurrentDeviceInfo() {
  const engine::DeviceInfo& device = engine::Device::Info();
  // Filled by position, so the order has to follow the struct's fields; two swapped integers would
  // still compile.
  return {device.processorCount,    device.processorMegahertz,    device.graphicsName,
          device.graphicsMegabytes, device.memoryMegabytes,       engine::Vec2(device.screenWidth, device.screenHeight),
          device.shaderLevel,       device.multithreadedRendering};
}

std::string DevicePerformanceInfo::ToString() const {
  return fmt::format(
      "CPU: {} cores @ {}MHz, GPU: {} ({}MB), RAM: {}MB, Screen: {}x{}, Shader Level: {}, Multithreading: {}", cpuCount,
      cpuFrequency, gpuName, gpuMemory, ramSize, screenResolution.x, screenResolution.y, shaderLevel,
      supportsMultithreadedRendering ? "Yes" : "No");
}

// The weights add up to 1 and no rating is below 50, which keeps the total between 50 and 100. For
// example, 8 cores at 2400 MHz, an Adreno with 2048 MB, 6000 MB of memory and a width of 1080 give
// 15 + 12 + 15 + 15 + 12 + 5 + 2.5 + 5 = 81.5, which is High.
int PerformanceEvaluator::EvaluateDevicePerformance(const DevicePerformanceInfo& device) {
  float score = 0;
  score += 0.15f * Rate(device.cpuCount, 6, 8, 80);
  score += 0.15f * Rate(device.cpuFrequency, 2000, 2500, 80);
  score += 0.15f * Rate(device.gpuMemory, 1024, 2048, 70);
  score += 0.15f * Rate(device.gpuName, {"PowerVR", "Tegra"}, {"Adreno", "Mali"});
  score += 0.2f * Rate(device.ramSize, 4000, 8000, 60);
  // Nothing tells of storage or battery, so the chip's name and the memory stand in for them.
  score += 0.1f * Rate(device.gpuName, {"UFS 2.1"}, {"UFS 3.0"});
  score += 0.05f * Rate(engine::ToInt(device.screenResolution.x), 1280, 1920, 60);
  // Memory is rated a second time with lower steps: 4000 MB earns 60 in the heavier rating above
  // and 100 here.
  score += 0.05f * Rate(device.ramSize, 3000, 4000, 60);
  engine::Log::Info("device score:{}", score);
  return engine::ToInt(score);
}

EQuality PerformanceEvaluator::GetQualityByDevice(const DevicePerformanceInfo& device) {
  const int score = EvaluateDevicePerformance(device);
  // A score equal to a threshold belongs to the upper tier: 54 is Low, 55 and 79 are Medium, 80 is
  // High.
  return score < LOW_THRESHOLD ? EQuality::Low : score < MEDIUM_THRESHOLD ? EQuality::Medium : EQuality::High;
}

void SystemQuality::SetQuality(EQuality quality) {
  if (!Manager()) return;
  const PerformanceProfile& profile = Manager()->GetProfile(quality);
  engine::Application::GetSettings().targetFrameRate = profile.targetFrameRate;
  engine::Log::Info("qualityLevel : {0} : {0}", profile.textureQuality);
}

void QualityManager::Describe(engine::Type<QualityManager>& type) {
  type.Field("_defaultQuality", &QualityManager::_defaultQuality)
      .Field("_qualityConfigs", &QualityManager::_qualityConfigs);
}

void QualityManager::OnAwake() {
  // Comes before the tier is set, or the frame rate would miss this first round.
  Add(system_);
  SetQuality(PerformanceEvaluator::GetQualityByDevice());
}

void QualityManager::SetQuality(EQuality quality) {
  // Stored before the loop, so a handler that asks the manager during its call already reads the
  // new tier.
  CurrentLevel = quality;
  for (const auto& handler : _items.Values()) {
    if (handler) handler->SetQuality(quality);
  }
  engine::Log::Info("EQuality:{}", engine::ToText(quality));
}

const PerformanceProfile& QualityManager::GetProfile(EQuality quality) const {
  // The tier must match exactly, not by bits: an entry for All does not serve Low. The first match
  // wins, and without one the default profile is used.
  const auto found = std::ranges::find(_qualityConfigs, quality, &PerformanceProfile::quality);
  return found == _qualityConfigs.end() ? _defaultQuality : *found;
}

void QualityValue::Describe(engine::Type<QualityValue>& type) {
  type.Field("quality", &QualityValue::quality).Field("obj", &QualityValue::obj).Field("active", &QualityValue::active);
}

void SceneObjectQuality::Describe(engine::Type<SceneObjectQuality>& type) {
  type.Field("particles", &SceneObjectQuality::particles);
}

void SceneObjectQuality::SetQuality(EQuality quality) {
  for (const QualityValue& rule : particles) {
    // True when the tier's bit is missing from the rule. For a rule of 10 (Low and High), Low
    // gives 2 & ~10 = 0 and the node gets `active`; Medium gives 4 & ~10 = 4 and the node gets the
    // opposite.
    const bool isOtherTier = static_cast<int>(quality) & ~static_cast<int>(rule.quality);
    if (rule.obj) rule.obj->SetActive(rule.active != isOtherTier);
  }
}

void ParticleSystemManager::Describe(engine::Type<ParticleSystemManager>& type) {
  type.Field("particleSystems", &ParticleSystemManager::particleSystems);
}

void ParticleSystemManager::SetQuality(EQuality quality) {
  const double share = quality == EQuality::Low ? 0.5 : quality == EQuality::Medium ? 0.75 : 1;
  for (int i = 0; i < particleSystems.Count(); ++i) {
    if (!particleSystems[i]) continue;
    int& cap = particleSystems[i]->maxParticles;
    // Keeps the cap seen first, and each tier is worked out from that. A cap of 100 goes to 50 on
    // Low and then to 75 on Medium, where scaling the current cap would shrink it further. The key
    // is the list position, so the list must keep its order.
    originalMaxParticles.TryAdd(i, cap);
    cap = engine::RoundToInt(originalMaxParticles.At(i) * share);
  }
}

}  // namespace Core::Quality

void IQualityHanderComponent::Awake() {
  const auto manager = Core::Quality::Manager();
  if (!manager) return;
  // Taken before Add, which files the handler under this id; handlers that all kept 0 would be
  // ignored after the first. Counting starts from the system handler's 1, so the first component
  // gets 2.
  id_ = manager->NextHandlerId();
  manager->Add(*this);
}

void IQualityHanderComponent::OnEnable() {
  if (const auto manager = Core::Quality::Manager()) SetQuality(manager->GetQuality());
}

void IQualityHanderComponent::OnDestroy() {
  // A component that found no manager in Awake still has id 0, which matches no handler numbered
  // here.
  if (const auto manager = Core::Quality::Manager()) manager->Remove(id_);
}
