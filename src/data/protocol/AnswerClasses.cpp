/*
 * Builds the table that leads from a class name to the functions that make or decode that answer.
 * ListOf expands its type list into one ClassOf entry each, and ProtoBase::Decode searches the
 * result by name.
 */
#include "data/protocol/AnswerClasses.h"

#include "data/protocol/AccountRecords.h"
#include "data/protocol/MailRecords.h"
#include "data/protocol/Records.h"
#include "data/save/backup/BackupRecords.h"
#include "framework/core/TypeNames.h"

namespace Korvel {
namespace {

template <class T>
AnswerClass ClassOf() {
  using Answer = engine::Shared<ProtoBase>;
  // Neither lambda captures anything, which is what lets both convert to the plain function
  // pointers in AnswerClass.
  return {Core::ShortTypeName(typeid(T)), []() -> Answer { return engine::MakeShared<T>(); },
          [](std::string_view json) -> Answer { return ProtoBase::Unserialize<T>(json); }};
}

template <class... Classes>
engine::List<AnswerClass> ListOf() {
  return {ClassOf<Classes>()...};
}

}  // namespace

engine::List<AnswerClass> AnswerClasses() {
  // A new answer struct has to be added here, or Decode cannot find it.
  return ListOf<ProtoBase, s_hero, s_monster, Core::Data::S_DownloadDB, res_login, res_sign_up, res_data_info,
                res_load_data, res_upload_data, res_sync_stime, res_show_error, res_copydata, res_get_cdkey_reward,
                res_delete_player, res_antiadition_result, res_bind_account, res_upload_oldversion_data,
                res_sync_serv_data, res_sync_data, res_query_mails, res_read_mail, res_delete_mail, res_delete_all_mail,
                res_auto_accept_all_mail, res_accept_mail_items, res_mail_gm>();
}

}  // namespace Korvel
