/*
 * Declares the requests and answers for listing, reading, deleting and collecting mail, and for
 * the mail_gm command. Each message gets its cmd from kCommand when it is made. A request and its
 * answer mostly share one command, so the struct, not the text, tells the direction.
 */
#pragma once

#include "data/protocol/ProtoBase.h"
#include "engine/core/List.h"

// The messages of server-side mail. The game keeps its mail in the save, and sends none of them.
namespace Korvel {

struct req_query_mails : Request<req_query_mails> {
  static constexpr const char* kCommand = "query_mails";
  static void Describe(engine::Type<req_query_mails>& type);

  int start_sn = 0;
  int num = 0;
};

// One entry of res_query_mails::mails. It is not a message, so it needs no kCommand and no place
// in AnswerClasses.
struct query_mails_mails {
  static void Describe(engine::Type<query_mails_mails>& type);

  int to = 0;
  int id = 0;
  int time = 0;
  std::string reason;
  std::string title;
  engine::List<int> its;
  std::string content;
  int from = 0;
  int sn = 0;
  engine::List<std::string> param;
};

struct res_query_mails : Message<res_query_mails> {
  static constexpr const char* kCommand = "query_mails";
  static void Describe(engine::Type<res_query_mails>& type);

  engine::List<query_mails_mails> mails;
};

struct req_read_mail : Request<req_read_mail> {
  static constexpr const char* kCommand = "read_mail";
  static void Describe(engine::Type<req_read_mail>& type);

  int mail_sn = 0;
  int to = 0;
};

struct res_read_mail : Message<res_read_mail> {
  static constexpr const char* kCommand = "read_mail";
  static void Describe(engine::Type<res_read_mail>& type);

  int mail_sn = 0;
  int rlt = 0;
};

struct req_delete_mail : Request<req_delete_mail> {
  static constexpr const char* kCommand = "delete_mail";
  static void Describe(engine::Type<req_delete_mail>& type);

  int mail_sn = 0;
  int to = 0;
};

struct res_delete_mail : Message<res_delete_mail> {
  static constexpr const char* kCommand = "delete_mail";
  static void Describe(engine::Type<res_delete_mail>& type);

  int mail_sn = 0;
  int rlt = 0;
};

// Adds no field to those of the request base, so cmd alone says what is asked.
struct req_delete_all_mail : Request<req_delete_all_mail> {
  static constexpr const char* kCommand = "delete_all_mail";
};

struct res_delete_all_mail : Message<res_delete_all_mail> {
  static constexpr const char* kCommand = "delete_all_mail";
  static void Describe(engine::Type<res_delete_all_mail>& type);

  // One answer can cover several mails, hence a list where res_delete_mail has a single mail_sn.
  engine::List<int> deletes;
  int rlt = 0;
};

struct req_auto_accept_all_mail : Request<req_auto_accept_all_mail> {
  static constexpr const char* kCommand = "auto_accept_all_mail";
};

struct res_auto_accept_all_mail : Message<res_auto_accept_all_mail> {
  static constexpr const char* kCommand = "auto_accept_all_mail";
  static void Describe(engine::Type<res_auto_accept_all_mail>& type);

  // No mail_sn stands beside this list, unlike in res_accept_mail_items, so the answer does not
  // tell which mail an entry came from.
  engine::List<int> awd;
  int rlt = 0;
};

// The server spells the request this way, and its answer properly.
struct req_accpet_mail_items : Request<req_accpet_mail_items> {
  // The request goes out as "accpet_mail_items" and the answer comes back as "accept_mail_items",
  // so code that pairs the two by equal cmd would not match them.
  static constexpr const char* kCommand = "accpet_mail_items";
  static void Describe(engine::Type<req_accpet_mail_items>& type);

  int mail_sn = 0;
  int to = 0;
};

// Decode turns cmd "accept_mail_items" into "res_accept_mail_items", which is this struct's name;
// the request's spelling would find no class.
struct res_accept_mail_items : Message<res_accept_mail_items> {
  static constexpr const char* kCommand = "accept_mail_items";
  static void Describe(engine::Type<res_accept_mail_items>& type);

  engine::List<int> awd;
  int rlt = 0;
  int mail_sn = 0;
};

struct req_mail_gm : Request<req_mail_gm> {
  static constexpr const char* kCommand = "mail_gm";
  static void Describe(engine::Type<req_mail_gm>& type);

  ProtoText title;
  ProtoText content;
  int to = 0;
  // Travels as one text, not as a list of numbers like awd in the answers.
  ProtoText reward;
};

struct res_mail_gm : Message<res_mail_gm> {
  static constexpr const char* kCommand = "mail_gm";
  static void Describe(engine::Type<res_mail_gm>& type);

  int rlt = 0;
};

}  // namespace Korvel
