#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/boot/IFrameworkComponent.h"

namespace Core::Quality {

// The tiers of device, as bits.
enum class EQuality { None = 0, Low = 2, Medium = 4, High = 8, All = 14 };
ENGINE_ENUM_NAMES(EQuality, None, Low, Medium, High, All)

// What a tier asks for. Of this the engine has only the frame rate to set.
struct PerformanceProfile {
  static void Describe(engine::Type<PerformanceProfile>& type);

  EQuality quality = EQuality::None;
  int targetFrameRate = 30;
  bool enableHighDetailModels = true;
  int textureQuality = 2;
  bool enableShadows = true;
  float updateInterval = 0.1f;
};

struct DevicePerformanceInfo {
  static DevicePerformanceInfo GetCurrentDeviceInfo();
  std::string ToString() const;

  int cpuCount = 0;
  int cpuFrequency = 0;  // MHz
  std::string gpuName;
  int gpuMemory = 0;  // MB
  int ramSize = 0;    // MB
  engine::Vec2 screenResolution{0};
  int shaderLevel = 0;
  bool supportsMultithreadedRendering = false;
};

namespace PerformanceEvaluator {

inline constexpr int LOW_THRESHOLD = 55;
inline constexpr int MEDIUM_THRESHOLD = 80;

// From 50 to 100.
int EvaluateDevicePerformance(const DevicePerformanceInfo& device = DevicePerformanceInfo::GetCurrentDeviceInfo());
EQuality GetQualityByDevice(const DevicePerformanceInfo& device = DevicePerformanceInfo::GetCurrentDeviceInfo());

}  // namespace PerformanceEvaluator

class IQualityHandler {
 public:
  virtual int GetId() const = 0;
  virtual void SetQuality(EQuality quality) = 0;

 protected:
  ~IQualityHandler() = default;
};

// Applies the tier's profile to the engine.
class SystemQuality final : public engine::Object, public IQualityHandler {
 public:
  int GetId() const override { return 1; }
  void SetQuality(EQuality quality) override;
};

// Rates the device when it wakes, and tells every handler the tier.
class QualityManager : public IFrameworkComponent {
 public:
  static void Describe(engine::Type<QualityManager>& type);

  // A second handler with the same id is ignored.
  void Add(IQualityHandler& handler) { _items.TryAdd(handler.GetId(), &handler); }
  void Remove(int id) { _items.Remove(id); }
  int NextHandlerId() { return ++lastHandlerId_; }
  EQuality GetQuality() const { return CurrentLevel; }
  void SetQuality(EQuality quality);
  const PerformanceProfile& GetProfile(EQuality quality) const;

 protected:
  void OnAwake() override;

 private:
  PerformanceProfile _defaultQuality;
  engine::List<PerformanceProfile> _qualityConfigs;
  EQuality CurrentLevel = EQuality::High;
  SystemQuality system_;
  int lastHandlerId_ = system_.GetId();
  engine::OrderedMap<int, engine::Ref<IQualityHandler>> _items;
};

}  // namespace Core::Quality

// A handler on a node. It registers itself, and takes the present tier whenever it is enabled.
class IQualityHanderComponent : public engine::Component, public Core::Quality::IQualityHandler {
 public:
  int GetId() const override { return id_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int id_ = 0;
};

namespace Core::Quality {

// A node's state on the tiers of `quality`; on the others it has the opposite.
struct QualityValue {
  static void Describe(engine::Type<QualityValue>& type);

  EQuality quality = EQuality::None;
  engine::Ref<engine::Node> obj;
  bool active = true;
};

class SceneObjectQuality : public IQualityHanderComponent {
 public:
  static void Describe(engine::Type<SceneObjectQuality>& type);
  void SetQuality(EQuality quality) override;

 private:
  engine::List<QualityValue> particles;
};

// Lowers the particle caps on weaker devices.
class ParticleSystemManager : public IQualityHanderComponent {
 public:
  static void Describe(engine::Type<ParticleSystemManager>& type);
  void SetQuality(EQuality quality) override;

 private:
  engine::List<engine::Ref<engine::ParticleSystem>> particleSystems;
  engine::OrderedMap<int, int> originalMaxParticles;  // by position in that list
};

}  // namespace Core::Quality
