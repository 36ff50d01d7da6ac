#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Type.h"

namespace WebApi {

enum class EPlayMode { Release, Local, Development };
ENGINE_ENUM_NAMES(EPlayMode, Release, Local, Development)

// `None` is the login gateway.
enum class EUrlType { None = -1, GameServer, LogicServer, SdkServer };
ENGINE_ENUM_NAMES(EUrlType, None, GameServer, LogicServer, SdkServer)

// Joins with exactly one slash.
std::string UrlPathCombine(std::string_view a, std::string_view b);

// The address of one server.
struct UrlInfo {
  static void Describe(engine::Type<UrlInfo>& type);

  void SetUrl(std::string base) { url = std::move(base); }
  // The address itself without an `api`; nothing while there is no address.
  std::optional<std::string> GetUrl(std::optional<std::string_view> api = {}) const;

  EUrlType urlType = EUrlType::GameServer;
  std::optional<std::string> url;
};

// The addresses of one environment.
struct UrlConfig {
  static void Describe(engine::Type<UrlConfig>& type);

  // The type's entry, made without an address when there is none.
  UrlInfo& Get(EUrlType urlType);
  void SetUrlType(std::string base, EUrlType urlType) { Get(urlType).SetUrl(std::move(base)); }
  std::optional<std::string> GetUrl(EUrlType urlType, std::optional<std::string_view> api = {}) {
    return Get(urlType).GetUrl(api);
  }

  EPlayMode mode = EPlayMode::Release;
  std::string name;
  std::string url;  // the web service
  engine::List<UrlInfo> urls;
};

}  // namespace WebApi
