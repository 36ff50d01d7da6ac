#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Ptr.h"
#include "engine/core/Type.h"

// The web service's encoding, the same in both directions: compact JSON, scrambled with the request key, in Base64.
namespace WebCodec {

std::string EncodeString(std::string_view msg);
// False, with an error in the log, when any step fails.
bool DecodeInto(const engine::ValueType& type, void* record, std::string_view msg);

template <class T>
std::string Encode(const T& info) {
  return EncodeString(engine::ToJson(info, {.nullTextAsEmpty = true}));
}

template <class T>
engine::Shared<T> Decode(std::string_view msg) {
  const auto record = engine::MakeShared<T>();
  return DecodeInto(engine::ValueTypeOf<T>(), record.Get(), msg) ? record : engine::Shared<T>();
}

}  // namespace WebCodec
