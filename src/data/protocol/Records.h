#pragma once

#include "data/protocol/ProtoBase.h"

// The messages of the login, the server time and the backup.
namespace Korvel {

// `openid` and `passwd` are those of the local account. The server spells the channel "chanel".
struct req_login : Request<req_login> {
  static constexpr const char* kCommand = "login";
  static void Describe(engine::Type<req_login>& type);

  ProtoText chanel;
  ProtoText openid;
  ProtoText passwd;
  // The key that the last login gave this device, which spares the server hashing the password; none before that.
  ProtoText device_key;
};

// Succeeds with `rlt` 0. `ip` and `port` are the game server's.
struct res_login : Message<res_login> {
  static constexpr const char* kCommand = "login";
  static void Describe(engine::Type<res_login>& type);

  int st = 0;
  bool open_anti = false;
  int adult_state = 0;
  std::string openid;
  int pid = 0;
  int age = 0;
  std::string msg;
  std::string ip;
  bool is_first_create = false;
  int gate = 0;
  int gameid = 0;
  int rlt = 0;
  int port = 0;
  // The secret that signs this device's requests until it logs in again.
  std::string session;
  // The key for this device's next login, which the one it brought no longer opens.
  std::string device_key;
};

struct req_sign_up : Request<req_sign_up> {
  static constexpr const char* kCommand = "sign_up";
  static void Describe(engine::Type<req_sign_up>& type);

  ProtoText openid;
  ProtoText passwd;
};

// `rlt` is 0 for success, 1 when the id is taken, and 2 for a refusal that `msg` explains.
struct res_sign_up : Message<res_sign_up> {
  static constexpr const char* kCommand = "sign_up";
  static void Describe(engine::Type<res_sign_up>& type);

  int game_id = 0;
  int adult_state = 0;
  std::string openid;
  int pid = 0;
  int rlt = 0;
  std::string ip;
  std::string msg;
  int tm_create = 0;
  int gate = 0;
  int port = 0;
  std::string session;
  std::string device_key;
};

struct req_data_info : Request<req_data_info> {
  static constexpr const char* kCommand = "data_info";
};

// The summary of the backup: when it was stored (0 for never), and the player level in it.
struct res_data_info : Message<res_data_info> {
  static constexpr const char* kCommand = "data_info";
  static void Describe(engine::Type<res_data_info>& type);

  int64_t archive_time = 0;
  int star = 0;
  std::string archive_version;
  int pid = 0;
};

struct req_load_data : Request<req_load_data> {
  static constexpr const char* kCommand = "load_data";
  static void Describe(engine::Type<req_load_data>& type);

  bool auto_load = false;
};

struct load_data_data {
  static void Describe(engine::Type<load_data_data>& type);

  int64_t archive_time = 0;
  std::string archive_version;
  std::string archive;
};

struct res_load_data : Message<res_load_data> {
  static constexpr const char* kCommand = "load_data";
  static void Describe(engine::Type<res_load_data>& type);

  bool auto_load = false;
  int rlt = 0;
  std::string name;
  std::optional<load_data_data> data;
};

// `abs_upload` replaces the backup even when that has the higher level, which `star` is.
struct req_upload_data : Request<req_upload_data> {
  static constexpr const char* kCommand = "upload_data";
  static void Describe(engine::Type<req_upload_data>& type);

  bool abs_upload = false;
  int star = 0;
  ProtoText data;
  ProtoText version;
};

struct res_upload_data : Message<res_upload_data> {
  static constexpr const char* kCommand = "upload_data";
  static void Describe(engine::Type<res_upload_data>& type);

  int64_t archive_time = 0;
  int rlt = 0;
  std::string version;
};

struct req_server_time : Request<req_server_time> {
  static constexpr const char* kCommand = "server_time";
};

// In Unix seconds.
struct res_sync_stime : Message<res_sync_stime> {
  static constexpr const char* kCommand = "sync_stime";
  static void Describe(engine::Type<res_sync_stime>& type);

  int64_t time = 0;
};

// A text for the player, which may come beside any answer.
struct res_show_error : Message<res_show_error> {
  static constexpr const char* kCommand = "show_error";
  static void Describe(engine::Type<res_show_error>& type);

  std::string msg;
};

// With `rlt` 0, it asks the client to fetch its backup again.
struct res_copydata : Message<res_copydata> {
  static constexpr const char* kCommand = "copydata";
  static void Describe(engine::Type<res_copydata>& type);

  int rlt = 0;
};

}  // namespace Korvel
