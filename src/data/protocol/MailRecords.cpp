/*
 * Gives the mail records their JSON names, each paired with the member that it fills or is written
 * from. ProtoBase's Read and Write reach these lists through RecordType. A member that the header
 * declares but no Field call names stays out of the JSON.
 */
#include "data/protocol/MailRecords.h"

namespace Korvel {

void req_query_mails::Describe(engine::Type<req_query_mails>& type) {
  // Base appends the inherited fields, so the whole record is start_sn, num, token, exp, pid and
  // cmd, in that order.
  type.Field("start_sn", &req_query_mails::start_sn).Field("num", &req_query_mails::num).Base<ReqProtoBase>();
}

void query_mails_mails::Describe(engine::Type<query_mails_mails>& type) {
  // There is no Base call because an entry of the mail list is a plain struct without a cmd.
  type.Field("to", &query_mails_mails::to)
      .Field("id", &query_mails_mails::id)
      .Field("time", &query_mails_mails::time)
      .Field("reason", &query_mails_mails::reason)
      .Field("title", &query_mails_mails::title)
      .Field("its", &query_mails_mails::its)
      .Field("content", &query_mails_mails::content)
      .Field("from", &query_mails_mails::from)
      .Field("sn", &query_mails_mails::sn)
      .Field("param", &query_mails_mails::param);
}

void res_query_mails::Describe(engine::Type<res_query_mails>& type) {
  // The entries are described by query_mails_mails::Describe.
  type.Field("mails", &res_query_mails::mails).Base<ProtoBase>();
}

void req_read_mail::Describe(engine::Type<req_read_mail>& type) {
  type.Field("mail_sn", &req_read_mail::mail_sn).Field("to", &req_read_mail::to).Base<ReqProtoBase>();
}

void res_read_mail::Describe(engine::Type<res_read_mail>& type) {
  type.Field("mail_sn", &res_read_mail::mail_sn).Field("rlt", &res_read_mail::rlt).Base<ProtoBase>();
}

void req_delete_mail::Describe(engine::Type<req_delete_mail>& type) {
  type.Field("mail_sn", &req_delete_mail::mail_sn).Field("to", &req_delete_mail::to).Base<ReqProtoBase>();
}

void res_delete_mail::Describe(engine::Type<res_delete_mail>& type) {
  type.Field("mail_sn", &res_delete_mail::mail_sn).Field("rlt", &res_delete_mail::rlt).Base<ProtoBase>();
}

void res_delete_all_mail::Describe(engine::Type<res_delete_all_mail>& type) {
  type.Field("deletes", &res_delete_all_mail::deletes).Field("rlt", &res_delete_all_mail::rlt).Base<ProtoBase>();
}

void res_auto_accept_all_mail::Describe(engine::Type<res_auto_accept_all_mail>& type) {
  type.Field("awd", &res_auto_accept_all_mail::awd).Field("rlt", &res_auto_accept_all_mail::rlt).Base<ProtoBase>();
}

void req_accpet_mail_items::Describe(engine::Type<req_accpet_mail_items>& type) {
  // The same two fields as in req_read_mail and req_delete_mail; just cmd tells the three requests
  // apart.
  type.Field("mail_sn", &req_accpet_mail_items::mail_sn).Field("to", &req_accpet_mail_items::to).Base<ReqProtoBase>();
}

void res_accept_mail_items::Describe(engine::Type<res_accept_mail_items>& type) {
  // Each call names its member, so moving members in the header leaves the JSON alone, while
  // moving these calls changes the order in which fields are written.
  type.Field("awd", &res_accept_mail_items::awd)
      .Field("rlt", &res_accept_mail_items::rlt)
      .Field("mail_sn", &res_accept_mail_items::mail_sn)
      .Base<ProtoBase>();
}

void req_mail_gm::Describe(engine::Type<req_mail_gm>& type) {
  type.Field("title", &req_mail_gm::title)
      .Field("content", &req_mail_gm::content)
      .Field("to", &req_mail_gm::to)
      .Field("reward", &req_mail_gm::reward)
      .Base<ReqProtoBase>();
}

void res_mail_gm::Describe(engine::Type<res_mail_gm>& type) { type.Field("rlt", &res_mail_gm::rlt).Base<ProtoBase>(); }

}  // namespace Korvel
