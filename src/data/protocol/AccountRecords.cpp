/*
 * Describes the account, sync and login records to the engine, tying each member to its field
 * name. The req_ records build on ReqProtoBase and the res_ records on ProtoBase, while the data_
 * records and ServerDataDefine have no base. Where there is a base, a record lists its own fields
 * first and the base's after them. The field names are strings, so renaming a member leaves the
 * described name unchanged unless the string is edited too.
 */
#include "data/protocol/AccountRecords.h"

namespace Korvel {

void req_get_cdkey_reward::Describe(engine::Type<req_get_cdkey_reward>& type) {
  type.Field("cdkey", &req_get_cdkey_reward::cdkey).Base<ReqProtoBase>();
}

// Carries the cdkey field of the request as well, next to rlt and awd.
void res_get_cdkey_reward::Describe(engine::Type<res_get_cdkey_reward>& type) {
  type.Field("cdkey", &res_get_cdkey_reward::cdkey)
      .Field("rlt", &res_get_cdkey_reward::rlt)
      .Field("awd", &res_get_cdkey_reward::awd)
      .Base<ProtoBase>();
}

void req_delete_player::Describe(engine::Type<req_delete_player>& type) {
  type.Field("openid", &req_delete_player::openid).Base<ReqProtoBase>();
}

// Adds only rlt to the base, so the reply doesn't name the openid that the request carried.
void res_delete_player::Describe(engine::Type<res_delete_player>& type) {
  type.Field("rlt", &res_delete_player::rlt).Base<ProtoBase>();
}

void req_gm::Describe(engine::Type<req_gm>& type) { type.Field("gm", &req_gm::gm).Base<ReqProtoBase>(); }

// Shares adult_state and age with its reply; openid is in the request alone.
void req_antiadition_result::Describe(engine::Type<req_antiadition_result>& type) {
  type.Field("adult_state", &req_antiadition_result::adult_state)
      .Field("openid", &req_antiadition_result::openid)
      .Field("age", &req_antiadition_result::age)
      .Base<ReqProtoBase>();
}

void res_antiadition_result::Describe(engine::Type<res_antiadition_result>& type) {
  type.Field("adult_state", &res_antiadition_result::adult_state)
      .Field("age", &res_antiadition_result::age)
      .Field("rlt", &res_antiadition_result::rlt)
      .Base<ProtoBase>();
}

void req_bind_account::Describe(engine::Type<req_bind_account>& type) {
  type.Field("passwd", &req_bind_account::passwd)
      .Field("answer", &req_bind_account::answer)
      .Field("question", &req_bind_account::question)
      .Field("openid", &req_bind_account::openid)
      .Field("account", &req_bind_account::account)
      .Base<ReqProtoBase>();
}

// Of the request's five fields, only passwd and account come back; question, answer and openid
// don't.
void res_bind_account::Describe(engine::Type<res_bind_account>& type) {
  type.Field("rlt", &res_bind_account::rlt)
      .Field("passwd", &res_bind_account::passwd)
      .Field("account", &res_bind_account::account)
      .Base<ProtoBase>();
}

// The step field is in both the request and the reply, so the two can be matched when data goes up
// in several steps.
void req_upload_oldversion_data::Describe(engine::Type<req_upload_oldversion_data>& type) {
  type.Field("step", &req_upload_oldversion_data::step)
      .Field("star", &req_upload_oldversion_data::star)
      .Field("data", &req_upload_oldversion_data::data)
      .Field("openid", &req_upload_oldversion_data::openid)
      .Field("version", &req_upload_oldversion_data::version)
      .Base<ReqProtoBase>();
}

// Holds two star values side by side, server_star and star, so code that reads the reply must take
// care which one it uses.
void res_upload_oldversion_data::Describe(engine::Type<res_upload_oldversion_data>& type) {
  type.Field("step", &res_upload_oldversion_data::step)
      .Field("rlt", &res_upload_oldversion_data::rlt)
      .Field("server_star", &res_upload_oldversion_data::server_star)
      .Field("star", &res_upload_oldversion_data::star)
      .Base<ProtoBase>();
}

// Has a single data field, unlike res_sync_data, which names its data by key and subkey.
void res_sync_serv_data::Describe(engine::Type<res_sync_serv_data>& type) {
  type.Field("data", &res_sync_serv_data::data).Base<ProtoBase>();
}

void res_sync_data::Describe(engine::Type<res_sync_data>& type) {
  type.Field("subkey", &res_sync_data::subkey)
      .Field("key", &res_sync_data::key)
      .Field("data", &res_sync_data::data)
      .Base<ProtoBase>();
}

// With no base, this description holds just the two fields named here; the same goes for the data_
// records below, which have three each.
void data_operate_0::Describe(engine::Type<data_operate_0>& type) {
  type.Field("name", &data_operate_0::name).Field("icon", &data_operate_0::icon);
}

void data_data::Describe(engine::Type<data_data>& type) {
  type.Field("archive_time", &data_data::archive_time)
      .Field("archive_version", &data_data::archive_version)
      .Field("archive", &data_data::archive);
}

// The name "delete" is a C++ keyword, so the member is delete_, but the described name has no
// underscore.
void data_mail::Describe(engine::Type<data_mail>& type) {
  type.Field("read", &data_mail::read).Field("delete", &data_mail::delete_).Field("accept", &data_mail::accept);
}

// Takes in nine fields and no base, so nothing from ProtoBase is part of it.
void ServerDataDefine::Describe(engine::Type<ServerDataDefine>& type) {
  type.Field("star", &ServerDataDefine::star)
      .Field("operate", &ServerDataDefine::operate)
      .Field("mail", &ServerDataDefine::mail)
      .Field("pid", &ServerDataDefine::pid)
      .Field("data", &ServerDataDefine::data)
      .Field("charge_data", &ServerDataDefine::charge_data)
      .Field("tm_create", &ServerDataDefine::tm_create)
      .Field("name", &ServerDataDefine::name)
      .Field("ip_reg", &ServerDataDefine::ip_reg);
}

}  // namespace Korvel

// From here on the records are outside the Korvel namespace, so their bases have to be written
// with it.
void C_Login::Describe(engine::Type<C_Login>& type) {
  type.Field("userId", &C_Login::userId).Base<Korvel::ReqProtoBase>();
}

void S_Login::Describe(engine::Type<S_Login>& type) {
  type.Field("userId", &S_Login::userId).Base<Korvel::ReqProtoBase>();
}

// Builds on ProtoBase, as s_monster does, whereas the two login records above build on
// ReqProtoBase.
void s_hero::Describe(engine::Type<s_hero>& type) { type.Field("heroId", &s_hero::heroId).Base<Korvel::ProtoBase>(); }

void s_monster::Describe(engine::Type<s_monster>& type) {
  type.Field("monsterId", &s_monster::monsterId).Base<Korvel::ProtoBase>();
}
