/*
 * Keeps the platform in one slot per run: Install replaces what is there, and Current fills an
 * empty slot with the desktop base.
 */
#include "online/platform/Platform.h"

#include "engine/core/PerRun.h"
#include "engine/services/Device.h"

Platform& Platform::Current() {
  auto& platform = engine::PerRun<std::unique_ptr<Platform>>();
  if (!platform) platform = std::make_unique<Platform>();
  return *platform;
}

void Platform::Install(std::unique_ptr<Platform> platform) {
  engine::PerRun<std::unique_ptr<Platform>>() = std::move(platform);
}

void Platform::OpenStoreLink(const std::string& link) { engine::Device::OpenLink(link); }
