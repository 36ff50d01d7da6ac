/*
 * Looks up a server's address by its type in a plain list and joins it with an API path, leaving
 * an unset address as nothing.
 */
#include "online/net/UrlConfig.h"

namespace WebApi {

std::string UrlPathCombine(std::string_view a, std::string_view b) {
  if (a.ends_with('/')) a.remove_suffix(1);
  if (b.starts_with('/')) b.remove_prefix(1);
  return fmt::format("{}/{}", a, b);
}

void UrlInfo::Describe(engine::Type<UrlInfo>& type) {
  type.Field("urlType", &UrlInfo::urlType).Field("url", &UrlInfo::url);
}

std::optional<std::string> UrlInfo::GetUrl(std::optional<std::string_view> api) const {
  return url && api ? UrlPathCombine(*url, *api) : url;
}

void UrlConfig::Describe(engine::Type<UrlConfig>& type) {
  type.Field("mode", &UrlConfig::mode)
      .Field("name", &UrlConfig::name)
      .Field("url", &UrlConfig::url)
      .Field("urls", &UrlConfig::urls);
}

UrlInfo& UrlConfig::Get(EUrlType urlType) {
  for (UrlInfo& info : urls) {
    if (info.urlType == urlType) return info;
  }
  urls.push_back({.urlType = urlType});
  return urls[urls.Count() - 1];
}

}  // namespace WebApi
