/*
 * Turns text into the web service's encoding and back, with the request key of this build for both
 * directions.
 */
#include "online/net/WebCodec.h"

#include "engine/core/Log.h"
#include "online/net/Crypt.h"
#include "online/net/CryptographHelper.h"
#include "server/Secrets.h"

namespace WebCodec {

std::string EncodeString(std::string_view msg) {
  return Korvel::Crypt::EncryptText(msg, server::Secrets::OfThisBuild().requestKey);
}

// Undoes the steps in reverse: Base64 first, then XOR, then JSON. An exception in one of them
// becomes false, on which Decode returns an empty pointer.
bool DecodeInto(const engine::ValueType& type, void* record, std::string_view msg) {
  try {
    const std::string bytes = CryptographHelper::Base64ToBinary(msg);
    engine::ReadJson(type, record, Korvel::Crypt::XOR(bytes, server::Secrets::OfThisBuild().requestKey));
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error("{}\n{}", msg, error.what());
    return false;
  }
}

}  // namespace WebCodec
