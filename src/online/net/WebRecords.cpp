/*
 * Ties each record of the web service to its JSON: Describe lists the fields by name, so that
 * WebCodec can write and read them. The strings are thus part of the protocol, and a C++ member
 * can be renamed freely as long as its string stays. A member that is not listed is neither sent
 * nor read.
 */
#include "online/net/WebRecords.h"

namespace WebApi {

// GameServer::CheckVersion reads `version` from this call and echoes it when no latest version is
// configured.
void CheckRequest::Describe(engine::Type<CheckRequest>& type) {
  type.Field("version", &CheckRequest::version).Field("channel", &CheckRequest::channel);
}

// These are the four keys that GameServer::CheckVersion writes, so a change to one string has to
// be made on both sides.
void CheckResponse::Describe(engine::Type<CheckResponse>& type) {
  type.Field("succeed", &CheckResponse::succeed)
      .Field("latest", &CheckResponse::latest)
      .Field("error", &CheckResponse::error)
      .Field("updateURL", &CheckResponse::updateURL);
}

// The same two keys as in CheckRequest; GameServer's `/remoteCfg` route decodes the call but
// answers without looking at them.
void RemoteCfgRequest::Describe(engine::Type<RemoteCfgRequest>& type) {
  type.Field("version", &RemoteCfgRequest::version).Field("channel", &RemoteCfgRequest::channel);
}

// `cfg` is one text and not a nested object, so the configuration passes through this layer
// unparsed.
void RemoteCfgResponse::Describe(engine::Type<RemoteCfgResponse>& type) {
  type.Field("succeed", &RemoteCfgResponse::succeed)
      .Field("cfg", &RemoteCfgResponse::cfg)
      .Field("error", &RemoteCfgResponse::error);
}

void SaveRequest::Describe(engine::Type<SaveRequest>& type) {
  type.Field("version", &SaveRequest::version)
      .Field("channel", &SaveRequest::channel)
      .Field("token", &SaveRequest::token)
      .Field("archive", &SaveRequest::archive);
}

// `archive_time` is text here, while the `/op` answers of GameServer carry a key of that name as a
// number.
void SaveResponse::Describe(engine::Type<SaveResponse>& type) {
  type.Field("succeed", &SaveResponse::succeed)
      .Field("error", &SaveResponse::error)
      .Field("archive_time", &SaveResponse::archive_time);
}

void RestoreSaveRequest::Describe(engine::Type<RestoreSaveRequest>& type) {
  type.Field("version", &RestoreSaveRequest::version)
      .Field("channel", &RestoreSaveRequest::channel)
      .Field("token", &RestoreSaveRequest::token);
}

void RestoreSaveResponse::Describe(engine::Type<RestoreSaveResponse>& type) {
  type.Field("succeed", &RestoreSaveResponse::succeed)
      .Field("error", &RestoreSaveResponse::error)
      .Field("archive", &RestoreSaveResponse::archive);
}

// No player id travels in the request: the token is the only field that can tell whose save is
// meant.
void DeleteSaveRequest::Describe(engine::Type<DeleteSaveRequest>& type) {
  type.Field("version", &DeleteSaveRequest::version)
      .Field("channel", &DeleteSaveRequest::channel)
      .Field("token", &DeleteSaveRequest::token);
}

void DeleteSaveResponse::Describe(engine::Type<DeleteSaveResponse>& type) {
  type.Field("succeed", &DeleteSaveResponse::succeed).Field("error", &DeleteSaveResponse::error);
}

void LoginRequest::Describe(engine::Type<LoginRequest>& type) {
  type.Field("version", &LoginRequest::version)
      .Field("channel", &LoginRequest::channel)
      .Field("code", &LoginRequest::code)
      .Field("accessData", &LoginRequest::accessData)
      .Field("state", &LoginRequest::state);
}

void LoginResponse::Describe(engine::Type<LoginResponse>& type) {
  type.Field("archive_time", &LoginResponse::archive_time)
      .Field("archive_version", &LoginResponse::archive_version)
      .Field("succeed", &LoginResponse::succeed)
      .Field("token", &LoginResponse::token)
      .Field("error", &LoginResponse::error);
}

void RealNameRequest::Describe(engine::Type<RealNameRequest>& type) {
  type.Field("version", &RealNameRequest::version)
      .Field("channel", &RealNameRequest::channel)
      .Field("id", &RealNameRequest::id)
      .Field("name", &RealNameRequest::name);
}

void RealNameResponse::Describe(engine::Type<RealNameResponse>& type) {
  type.Field("succeed", &RealNameResponse::succeed)
      .Field("adult", &RealNameResponse::adult)
      .Field("errcode", &RealNameResponse::errcode)
      .Field("gameTime", &RealNameResponse::gameTime)
      .Field("beginTime", &RealNameResponse::beginTime)
      .Field("endTime", &RealNameResponse::endTime)
      .Field("error", &RealNameResponse::error);
}

void TimeResponse::Describe(engine::Type<TimeResponse>& type) { type.Field("timestamp", &TimeResponse::timestamp); }

}  // namespace WebApi
