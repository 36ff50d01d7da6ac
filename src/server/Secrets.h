#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Type.h"

namespace server {

// The settings that the game and its server must share, and that neither may log.
struct Secrets {
  static void Describe(engine::Type<Secrets>& type);

  // Throws when the file is malformed or leaves one of the first three empty.
  static Secrets Read(const std::filesystem::path& file);
  // Those of content/settings/Secrets.xml.
  static const Secrets& OfThisBuild();

  // True when a key or the salt is still the one that everybody who has the game's source knows.
  bool HasPublishedValue() const;

  std::string requestKey;  // scrambles the calls of the web service
  std::string bodyKey;     // scrambles the requests to the game server
  std::string salt;        // signs the tokens
  std::string adSdkKey;    // for the game alone
};

}  // namespace server
