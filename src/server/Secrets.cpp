/*
 * Loads the record of secrets from the content's settings and tells whether a known value is still
 * among them. OfThisBuild asks PerRun for a BuildSecrets, whose member initializer finds the file
 * and hands it to Read, so a missing or incomplete file shows as an exception there. Describe
 * binds the names in the record to the fields.
 */
#include "server/Secrets.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "engine/services/Crypto.h"

namespace server {
namespace {

// Tells a value apart without holding it.
std::string Fingerprint(std::string_view secret) {
  // Sixteen hex digits are the first 8 of the digest's 32 bytes. The literals in HasPublishedValue
  // have this length and must change with it.
  return engine::Crypto::ToHex(engine::Crypto::Sha256(secret)).substr(0, 16);
}

std::filesystem::path SettingsFile() {
  const auto file = engine::Content::Find("settings", "Secrets");
  if (!file) throw engine::Error("the content has no settings/Secrets.xml");
  return *file;
}

struct BuildSecrets {
  Secrets secrets = Secrets::Read(SettingsFile());
};

}  // namespace

void Secrets::Describe(engine::Type<Secrets>& type) {
  type.Field("requestKey", &Secrets::requestKey)
      .Field("bodyKey", &Secrets::bodyKey)
      .Field("salt", &Secrets::salt)
      .Field("adSdkKey", &Secrets::adSdkKey);
}

Secrets Secrets::Read(const std::filesystem::path& file) {
  const auto secrets = engine::Templates::ReadRecord<Secrets>(file);
  // adSdkKey is not checked here, so it may stay empty.
  if (secrets.requestKey.empty() || secrets.bodyKey.empty() || secrets.salt.empty()) {
    throw engine::Error(file.string() + " must set requestKey, bodyKey and salt");
  }
  return secrets;
}

const Secrets& Secrets::OfThisBuild() { return engine::PerRun<BuildSecrets>().secrets; }

bool Secrets::HasPublishedValue() const {
  return Fingerprint(requestKey) == "510a3b5cf6c1cd3a" || Fingerprint(bodyKey) == "a5c659ce51b1e46b" ||
         Fingerprint(salt) == "76ff68ab10e09abb";
}

}  // namespace server
