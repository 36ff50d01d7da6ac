/*
 * Plain value records, mostly in pairs of a request and its answer, which WebCodec can turn into
 * JSON and back through the fields that each Describe registers. No rule links one member to
 * another, so a record can be made empty and filled in any order. The flags and numbers have
 * initialisers because they would otherwise start with indeterminate values.
 */
#pragma once

#include <string>

#include "engine/core/Type.h"

// The requests and answers of the web service.
namespace WebApi {

struct CheckRequest {
  static void Describe(engine::Type<CheckRequest>& type);

  std::string version;
  std::string channel;
};

struct CheckResponse {
  static void Describe(engine::Type<CheckResponse>& type);

  // Starts as false, so a new record counts as failed until decoding sets it.
  bool succeed = false;
  std::string latest;
  std::string error;
  std::string updateURL;
};

struct RemoteCfgRequest {
  static void Describe(engine::Type<RemoteCfgRequest>& type);

  std::string version;
  std::string channel;
};

struct RemoteCfgResponse {
  static void Describe(engine::Type<RemoteCfgResponse>& type);

  bool succeed = false;
  std::string cfg;
  std::string error;
};

struct SaveRequest {
  static void Describe(engine::Type<SaveRequest>& type);

  std::string version;
  std::string channel;
  std::string token;
  std::string archive;
};

struct SaveResponse {
  static void Describe(engine::Type<SaveResponse>& type);

  bool succeed = false;
  std::string error;
  std::string archive_time;
};

struct RestoreSaveRequest {
  static void Describe(engine::Type<RestoreSaveRequest>& type);

  std::string version;
  std::string channel;
  std::string token;
};

struct RestoreSaveResponse {
  static void Describe(engine::Type<RestoreSaveResponse>& type);

  bool succeed = false;
  std::string error;
  std::string archive;
};

struct DeleteSaveRequest {
  static void Describe(engine::Type<DeleteSaveRequest>& type);

  std::string version;
  std::string channel;
  std::string token;
};

// Carries no data besides the outcome, as a deletion has nothing to hand back.
struct DeleteSaveResponse {
  static void Describe(engine::Type<DeleteSaveResponse>& type);

  bool succeed = false;
  std::string error;
};

struct LoginRequest {
  static void Describe(engine::Type<LoginRequest>& type);

  std::string version;
  std::string channel;
  std::string code;
  std::string accessData;
  int state = 0;
};

// Tells the time and version of a save but not its content, which comes in a RestoreSaveResponse.
struct LoginResponse {
  static void Describe(engine::Type<LoginResponse>& type);

  std::string archive_time;
  std::string archive_version;
  bool succeed = false;
  std::string token;
  std::string error;
};

struct RealNameRequest {
  static void Describe(engine::Type<RealNameRequest>& type);

  std::string version;
  std::string channel;
  std::string id;
  std::string name;
};

struct RealNameResponse {
  static void Describe(engine::Type<RealNameResponse>& type);

  bool succeed = false;
  bool adult = false;
  int errcode = 0;
  int gameTime = 0;
  int beginTime = 0;
  int endTime = 0;
  std::string error;
};

// The one answer here without `succeed` and `error`, and the one without a request record beside
// it.
struct TimeResponse {
  static void Describe(engine::Type<TimeResponse>& type);

  int timestamp = 0;
};

}  // namespace WebApi
