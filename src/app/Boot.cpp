#include "app/Boot.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/services/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/web/Web.h"
#include "framework/core/debug/GameDebug.h"
#include "online/net/Net.h"
#include "server/GameServer.h"

void RegisterEngineTypes();
void RegisterServerTypes();
void RegisterGameTypes();

namespace app {
namespace {

using namespace engine;

struct HeldLock {
  std::optional<FolderLock> lock;
};

void RequireFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw Error(fmt::format("no content folder at {}", folder.string()));
}

void ConnectServer(const std::string& url) {
  if (!url.empty()) {
    Net::UseServer(url);
    return Web::UseNetwork();
  }
  // The server inside the process hashes a password within a frame, as strongly as the standalone one: a device pays
  // that at its first sign-in, and later logins bring the key that the last one gave it.
  const server::Options options{.dataFolder = DataFolder::Path(), .secrets = server::Secrets::OfThisBuild()};
  Web::UseHandler(std::make_shared<server::GameServer>(options));
}

}  // namespace

void Prepare(const BootOptions& options) {
  RequireFolder(Content::Root());
  for (const std::filesystem::path& folder : options.extraContent) {
    RequireFolder(folder);
    Content::Mount(std::filesystem::absolute(folder));
  }
  RegisterEngineTypes();
  RegisterServerTypes();
  RegisterGameTypes();

  if (!options.dataFolder.empty()) DataFolder::Set(options.dataFolder);
  const std::filesystem::path& folder = DataFolder::Path();
  PerRun<HeldLock>().lock.emplace(folder);
  ConnectServer(options.serverUrl);
}

void Start(const BootOptions& options) {
  GameDebug::Instance().canGM = options.debug;
  Scenes::Load(options.scene);
}

}  // namespace app
