#include "online/net/RemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

void RemoteConfig::CDKItem::Describe(engine::Type<CDKItem>& type) {
  type.Field("cdkey", &CDKItem::cdkey).Field("itemId", &CDKItem::itemId).Field("num", &CDKItem::num);
}

void RemoteConfig::Describe(engine::Type<RemoteConfig>& type) {
  type.Field("test", &RemoteConfig::test)
      .Field("shopAdStarLevel", &RemoteConfig::shopAdStarLevel)
      .Field("shopAdInterval", &RemoteConfig::shopAdInterval)
      .Field("unselected", &RemoteConfig::unselected)
      .Field("validCode", &RemoteConfig::validCode)
      .Field("patchNotes", &RemoteConfig::patchNotes)
      .Field("cdkItems", &RemoteConfig::cdkItems)
      .Field("cdkIDItems", &RemoteConfig::cdkIDItems);
}

RemoteConfig& RemoteConfig::Instance() { return engine::PerRun<RemoteConfig>(); }

void RemoteConfig::SetData(std::string_view json) {
  Instance() = {};
  try {
    Instance() = engine::FromJson<RemoteConfig>(json);
  } catch (const std::exception& error) {
    engine::Log::Warning("The remote configuration cannot be read: {}", error.what());
  }
}
