/*
 * Spells out the JSON names of the login, sign-up, backup and server-time records. The quoted
 * names are the ones on the wire, so changing one changes the protocol, while the member beside it
 * can be renamed freely. Requests end with the fields of ReqProtoBase and answers with those of
 * ProtoBase.
 */
#include "data/protocol/Records.h"

namespace Korvel {

void req_login::Describe(engine::Type<req_login>& type) {
  // Written as chanel, openid, passwd and device_key, then token, exp, pid and cmd from the bases.
  type.Field("chanel", &req_login::chanel)
      .Field("openid", &req_login::openid)
      .Field("passwd", &req_login::passwd)
      .Field("device_key", &req_login::device_key)
      .Base<ReqProtoBase>();
}

void res_login::Describe(engine::Type<res_login>& type) {
  // The pid listed here is the answer's own member; ProtoBase has none, and the one in
  // ReqProtoBase belongs to requests.
  type.Field("st", &res_login::st)
      .Field("open_anti", &res_login::open_anti)
      .Field("adult_state", &res_login::adult_state)
      .Field("openid", &res_login::openid)
      .Field("pid", &res_login::pid)
      .Field("age", &res_login::age)
      .Field("msg", &res_login::msg)
      .Field("ip", &res_login::ip)
      .Field("is_first_create", &res_login::is_first_create)
      .Field("gate", &res_login::gate)
      .Field("gameid", &res_login::gameid)
      .Field("rlt", &res_login::rlt)
      .Field("port", &res_login::port)
      .Field("session", &res_login::session)
      .Field("device_key", &res_login::device_key)
      .Base<ProtoBase>();
}

void req_sign_up::Describe(engine::Type<req_sign_up>& type) {
  type.Field("openid", &req_sign_up::openid).Field("passwd", &req_sign_up::passwd).Base<ReqProtoBase>();
}

void res_sign_up::Describe(engine::Type<res_sign_up>& type) {
  // This answer says game_id where res_login says gameid, so the two lists cannot be merged
  // without changing the JSON.
  type.Field("game_id", &res_sign_up::game_id)
      .Field("adult_state", &res_sign_up::adult_state)
      .Field("openid", &res_sign_up::openid)
      .Field("pid", &res_sign_up::pid)
      .Field("rlt", &res_sign_up::rlt)
      .Field("ip", &res_sign_up::ip)
      .Field("msg", &res_sign_up::msg)
      .Field("tm_create", &res_sign_up::tm_create)
      .Field("gate", &res_sign_up::gate)
      .Field("port", &res_sign_up::port)
      .Field("session", &res_sign_up::session)
      .Field("device_key", &res_sign_up::device_key)
      .Base<ProtoBase>();
}

void res_data_info::Describe(engine::Type<res_data_info>& type) {
  // Describes the backup without its content; the archive itself comes with res_load_data.
  type.Field("archive_time", &res_data_info::archive_time)
      .Field("star", &res_data_info::star)
      .Field("archive_version", &res_data_info::archive_version)
      .Field("pid", &res_data_info::pid)
      .Base<ProtoBase>();
}

void req_load_data::Describe(engine::Type<req_load_data>& type) {
  type.Field("auto_load", &req_load_data::auto_load).Base<ReqProtoBase>();
}

void load_data_data::Describe(engine::Type<load_data_data>& type) {
  // A value inside res_load_data rather than a message, so there is no Base call.
  type.Field("archive_time", &load_data_data::archive_time)
      .Field("archive_version", &load_data_data::archive_version)
      .Field("archive", &load_data_data::archive);
}

void res_load_data::Describe(engine::Type<res_load_data>& type) {
  // The data member is optional, so whoever wants the archive has to test it first.
  type.Field("auto_load", &res_load_data::auto_load)
      .Field("rlt", &res_load_data::rlt)
      .Field("name", &res_load_data::name)
      .Field("data", &res_load_data::data)
      .Base<ProtoBase>();
}

void req_upload_data::Describe(engine::Type<req_upload_data>& type) {
  // Unset, data and version travel as null, but star and abs_upload as 0 and false, which look
  // just like values set on purpose.
  type.Field("abs_upload", &req_upload_data::abs_upload)
      .Field("star", &req_upload_data::star)
      .Field("data", &req_upload_data::data)
      .Field("version", &req_upload_data::version)
      .Base<ReqProtoBase>();
}

void res_upload_data::Describe(engine::Type<res_upload_data>& type) {
  // The time is 64 bits wide here, in res_data_info and in load_data_data, so the three compare
  // without narrowing.
  type.Field("archive_time", &res_upload_data::archive_time)
      .Field("rlt", &res_upload_data::rlt)
      .Field("version", &res_upload_data::version)
      .Base<ProtoBase>();
}

void res_sync_stime::Describe(engine::Type<res_sync_stime>& type) {
  // A 64-bit count of seconds does not run out in 2038 as a signed 32-bit one does.
  type.Field("time", &res_sync_stime::time).Base<ProtoBase>();
}

void res_show_error::Describe(engine::Type<res_show_error>& type) {
  type.Field("msg", &res_show_error::msg).Base<ProtoBase>();
}

void res_copydata::Describe(engine::Type<res_copydata>& type) {
  type.Field("rlt", &res_copydata::rlt).Base<ProtoBase>();
}

}  // namespace Korvel
