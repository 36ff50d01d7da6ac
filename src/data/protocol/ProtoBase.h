#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/Type.h"
#include "framework/core/pools/IObjectPool.h"

namespace Korvel {

// A text that travels as null until it is set.
using ProtoText = std::optional<std::string>;

// A message of the game server's protocol. In JSON, a record's own fields come first, then those of its bases.
struct ProtoBase : engine::Object {
  static void Describe(engine::Type<ProtoBase>& type);

  // The answer record that the text's command stands for; null, with an error in the log, when there is none.
  static engine::Shared<ProtoBase> Decode(std::string_view json);

  template <class T>
  static engine::Shared<T> Unserialize(std::string_view json) {
    const auto record = engine::MakeShared<T>();
    if (record->Read(json)) return record;
    engine::Log::Error("proto Unserialize failed , msg : {}", json);
    return {};
  }

  // False when the text does not fit this record.
  bool Read(std::string_view json);
  std::string Write(engine::JsonStyle style) const;
  virtual const engine::ValueType& RecordType() const;

  ProtoText cmd;
};

// The base of what the client sends.
struct ReqProtoBase : ProtoBase, Core::Pool::IObjectPool {
  static constexpr int kGateway = -1;
  static constexpr int kGameServer = 0;

  static void Describe(engine::Type<ReqProtoBase>& type);

  void OnResume() override {
    urlType = kGameServer;
    isFromPool = true;
  }
  // A pooled request keeps its fields, so a sender sets all that it relies on.
  void OnRecycle() override {}

  ProtoText token;
  int64_t exp = 0;  // when a login token expires, in Unix seconds
  int pid = 0;

  // These stay on the client.
  int urlType = kGameServer;
  std::string api;
  bool isFromPool = false;
};

// The base of the data that the server pushes.
struct S_ProtoBase : ProtoBase {
 protected:
  S_ProtoBase() = default;
};

// Makes `Self` a concrete message: it is read and written by its field list, under its `kCommand` if it has one.
template <class Self, class Base = ProtoBase>
struct Message : Base {
  Message() {
    if constexpr (requires { Self::kCommand; }) this->cmd = Self::kCommand;
  }
  const engine::ValueType& RecordType() const override { return engine::ValueTypeOf<Self>(); }
};

template <class Self>
using Request = Message<Self, ReqProtoBase>;

}  // namespace Korvel
