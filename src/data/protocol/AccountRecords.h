/*
 * Declares account, sync and server-data records as plain structs whose Describe lists the fields
 * that JSON reading and writing go by. Records built on Request also carry token, exp and pid,
 * while those built on Message add just cmd to their own fields. The constructor of Message copies
 * kCommand into cmd, so a freshly made record already names its command. Answers are found by
 * class name, "res_" plus the received cmd, so a res_ struct and its command must be renamed
 * together.
 */
#pragma once

#include "data/protocol/ProtoBase.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"

// Messages about accounts that the protocol has, but the game neither sends nor handles.
namespace Korvel {

// Shares its command with res_get_cdkey_reward: both directions carry the same cmd, and just the
// answer class is listed in AnswerClasses.
struct req_get_cdkey_reward : Request<req_get_cdkey_reward> {
  static constexpr const char* kCommand = "get_cdkey_reward";
  static void Describe(engine::Type<req_get_cdkey_reward>& type);

  ProtoText cdkey;
};

struct res_get_cdkey_reward : Message<res_get_cdkey_reward> {
  static constexpr const char* kCommand = "get_cdkey_reward";
  static void Describe(engine::Type<res_get_cdkey_reward>& type);

  std::string cdkey;
  int rlt = 0;
  engine::List<int> awd;
};

struct req_delete_player : Request<req_delete_player> {
  static constexpr const char* kCommand = "delete_player";
  static void Describe(engine::Type<req_delete_player>& type);

  ProtoText openid;
};

struct res_delete_player : Message<res_delete_player> {
  static constexpr const char* kCommand = "delete_player";
  static void Describe(engine::Type<res_delete_player>& type);

  int rlt = 0;
};

// AnswerClasses lists no res_gm, so Decode logs an error and returns null for a text whose cmd is
// "gm".
struct req_gm : Request<req_gm> {
  static constexpr const char* kCommand = "gm";
  static void Describe(engine::Type<req_gm>& type);

  ProtoText gm;
};

struct req_antiadition_result : Request<req_antiadition_result> {
  static constexpr const char* kCommand = "antiadition_result";
  static void Describe(engine::Type<req_antiadition_result>& type);

  int adult_state = 0;
  ProtoText openid;
  int age = 0;
};

// The spelling is part of the lookup: cmd "antiadition_result" becomes "res_antiadition_result",
// which has to equal this struct's name.
struct res_antiadition_result : Message<res_antiadition_result> {
  static constexpr const char* kCommand = "antiadition_result";
  static void Describe(engine::Type<res_antiadition_result>& type);

  int adult_state = 0;
  int age = 0;
  int rlt = 0;
};

struct req_bind_account : Request<req_bind_account> {
  static constexpr const char* kCommand = "bind_account";
  static void Describe(engine::Type<req_bind_account>& type);

  ProtoText passwd;
  ProtoText answer;
  ProtoText question;
  ProtoText openid;
  ProtoText account;
};

struct res_bind_account : Message<res_bind_account> {
  static constexpr const char* kCommand = "bind_account";
  static void Describe(engine::Type<res_bind_account>& type);

  int rlt = 0;
  std::string passwd;
  std::string account;
};

struct req_upload_oldversion_data : Request<req_upload_oldversion_data> {
  static constexpr const char* kCommand = "upload_oldversion_data";
  static void Describe(engine::Type<req_upload_oldversion_data>& type);

  int step = 0;
  int star = 0;
  ProtoText data;
  ProtoText openid;
  ProtoText version;
};

struct res_upload_oldversion_data : Message<res_upload_oldversion_data> {
  static constexpr const char* kCommand = "upload_oldversion_data";
  static void Describe(engine::Type<res_upload_oldversion_data>& type);

  int step = 0;
  int rlt = 0;
  int server_star = 0;
  int star = 0;
};

struct res_sync_serv_data : Message<res_sync_serv_data> {
  static constexpr const char* kCommand = "sync_serv_data";
  static void Describe(engine::Type<res_sync_serv_data>& type);

  engine::OrderedMap<std::string, std::string> data;
};

struct res_sync_data : Message<res_sync_data> {
  static constexpr const char* kCommand = "sync_data";
  static void Describe(engine::Type<res_sync_data>& type);

  std::string subkey;
  std::string key;
  std::string data;
};

// A plain nested value: without ProtoBase beneath it, it has no cmd, Read or Write, and travels
// inside ServerDataDefine::operate.
struct data_operate_0 {
  static void Describe(engine::Type<data_operate_0>& type);

  std::string name;
  std::string icon;
};

// Has the same three members as load_data_data, but is a separate type, so a change to one does
// not reach the other.
struct data_data {
  static void Describe(engine::Type<data_data>& type);

  int64_t archive_time = 0;
  std::string archive_version;
  std::string archive;
};

struct data_mail {
  static void Describe(engine::Type<data_mail>& type);

  engine::OrderedMap<int, int> read;
  // The underscore is there because delete is a C++ keyword; the JSON name is whatever Describe
  // pairs with this member.
  engine::OrderedMap<int, int> delete_;
  engine::OrderedMap<int, int> accept;
};

// A player as the server describes one.
struct ServerDataDefine {
  static void Describe(engine::Type<ServerDataDefine>& type);

  int star = 0;
  // Two levels of integer keys lead to one name and icon.
  engine::OrderedMap<int, engine::OrderedMap<int, data_operate_0>> operate;
  data_mail mail;
  int pid = 0;
  data_data data;
  engine::OrderedMap<int, int> charge_data;
  int tm_create = 0;
  std::string name;
  std::string ip_reg;
};

}  // namespace Korvel

// Records without a command.

struct C_Login : Korvel::Request<C_Login> {
  static void Describe(engine::Type<C_Login>& type);

  Korvel::ProtoText userId;
};

// Stands on Request like C_Login, so it carries token, exp and pid as well.
struct S_Login : Korvel::Request<S_Login> {
  static void Describe(engine::Type<S_Login>& type);

  Korvel::ProtoText userId;
};

// Built on S_ProtoBase, whose protected constructor lets it exist just as a base. AnswerClasses
// lists this class, but Decode puts "res_" before the command and so does not arrive at it.
struct s_hero : Korvel::Message<s_hero, Korvel::S_ProtoBase> {
  static void Describe(engine::Type<s_hero>& type);

  int heroId = 0;
};

struct s_monster : Korvel::Message<s_monster, Korvel::S_ProtoBase> {
  static void Describe(engine::Type<s_monster>& type);

  int monsterId = 0;
};
