/*
 * Holds the player's mails by id, tracks which were read or emptied, and pays out attachments.
 * Additions and flag changes go through one helper that marks the section and refreshes the badge,
 * and are then announced by events. Taking everything at once grants the items here, whereas the
 * single-mail setter only records the taking.
 */
#include "data/save/sections/MailData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"

namespace {

// A mail without attachments never counts here, whatever its taken flag says.
bool HasItemsLeft(const MailInfo& mail) { return !mail.its.empty() && !mail.hasGet; }
// Read, and holding nothing more to take: what the bulk delete throws away.
bool IsDoneWith(const MailInfo& mail) { return mail.its.empty() ? mail.hasRead : mail.hasGet; }

}  // namespace

void MailInfo::Describe(engine::Type<MailInfo>& type) {
  type.Field("from", &MailInfo::from)
      .Field("to", &MailInfo::to)
      .Field("id", &MailInfo::id)
      .Field("time", &MailInfo::time)
      .Field("title", &MailInfo::title)
      .Field("content", &MailInfo::content)
      .Field("its", &MailInfo::its)
      .Field("sn", &MailInfo::sn)
      .Field("reason", &MailInfo::reason)
      .Field("param", &MailInfo::param)
      .Field("hasRead", &MailInfo::hasRead)
      .Field("hasGet", &MailInfo::hasGet);
}

void MailData::Describe(engine::Type<MailData>& type) {
  type.Base<GameDataEntity>().Field("playerMails", &MailData::playerMails).Field("onlyId", &MailData::onlyId);
}

void MailData::CheckMailRedDot() const {
  const bool wantsAttention = std::ranges::any_of(
      playerMails, [](const auto& entry) { return !entry.second.hasRead || HasItemsLeft(entry.second); });
  // Asked last, since it starts the task manager and this also runs while the save is being read.
  if (wantsAttention && !FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Mail)) return;
  // With nothing waiting this is reached without asking about the feature, so the badge can be
  // cleared even while mail is closed.
  game::red().SetRed(RedDotFuncId::NoneReadOrGetMail, wantsAttention ? 1 : 0);
}

void MailData::Changed() {
  SetDirty();
  CheckMailRedDot();
}

void MailData::AddNewMail(const MailInfo& info) {
  // A mail whose id is already stored is logged and dropped, so the stored one keeps its read and
  // taken flags, and no event goes out.
  if (!playerMails.TryAdd(info.id, info)) {
    engine::Log::Error("已存在该ID{}的邮件，请检查！", info.id);
    return;
  }
  Changed();
  game::event().Send(Core::Event::EventId::GetNewMail);
  game::event().Send(MsgType::MailChange);
}

void MailData::DeleteMail(int id) {
  if (playerMails.Remove(id)) SetDirty();
}

void MailData::DeleteAllReadMail() {
  const int before = playerMails.Count();
  for (const MailInfo& mail : playerMails.Values()) {
    if (IsDoneWith(mail)) DeleteMail(mail.id);
  }
  // Comparing counts sends the event only if at least one mail was removed.
  if (playerMails.Count() < before) game::event().Send(Core::Event::EventId::DeletaReadMail);
}

bool MailData::HasReadMailToDelete() const { return std::ranges::any_of(playerMails.Values(), IsDoneWith); }

bool MailData::HasRewardToGet() const { return std::ranges::any_of(playerMails.Values(), HasItemsLeft); }

bool MailData::SetFlag(int id, bool MailInfo::*flag) {
  MailInfo* mail = playerMails.Find(id);
  // The exchange sets the flag and returns its old value in one step. A second call therefore
  // gives false, and a caller that grants items only on true grants them once.
  if (!mail || std::exchange(mail->*flag, true)) return false;
  Changed();
  game::event().Send(MsgType::MailChange);
  return true;
}

void MailData::GetAllMailReward(IntList& rewardItemIds, IntList& rewardItemNums) {
  const engine::List<MailInfo> waiting = playerMails.Values().Where(HasItemsLeft);
  if (waiting.empty()) return;
  for (const MailInfo& mail : waiting) {
    // The waiting list holds its own copies, so the flags have to be set on the stored mail.
    MailInfo& stored = playerMails.At(mail.id);
    // Set before the grant, so anything that looks at the mailbox during it already finds this
    // mail taken.
    stored.hasGet = stored.hasRead = true;
    PropsManager::Instance().GetReward(mail.its);
    AddRewardShowData(mail.its, rewardItemIds, rewardItemNums);
  }
  // One call after the loop covers the whole batch.
  Changed();
  game::event().Send(Core::Event::EventId::AcceptAllMail);
  game::event().Send(MsgType::MailChange);
}

void MailData::AddRewardShowData(const IntList& rewardItems, IntList& rewardItemIds, IntList& rewardItemNums) {
  // Steps by pairs; an id left over at the end without an amount is skipped.
  for (int i = 0; i + 1 < rewardItems.Count(); i += 2) {
    if (!rewardItemIds.Contains(rewardItems[i])) {
      rewardItemIds.push_back(rewardItems[i]);
      rewardItemNums.push_back(0);
    }
    // Amounts of the same id add up, also over several calls with the same lists: 1, 100, 2, 5, 1,
    // 50 gives ids 1, 2 and amounts 150, 5.
    rewardItemNums[rewardItemIds.IndexOf(rewardItems[i])] += rewardItems[i + 1];
  }
}

void MailData::GMTestMail() {
  if (onlyId % 2 == 0) {
    AddTestMail("普通邮件测试1", 1, {});
  } else {
    AddTestMail("普通邮件测试2", 2, {});
  }
}

void MailData::GMTestRewadMail() {
  if (onlyId % 2 == 0) {
    AddTestMail("附件邮件测试1", 3, {1, 10000, 2, 500});
  } else {
    AddTestMail("附件邮件测试2", 4, {12, 100, 14, 200});
  }
}

void MailData::AddTestMail(std::string title, int textNumber, IntList items) {
  MailInfo mail;
  // The counter is saved with the section, so numbering goes on after a reload. Its step also
  // flips the parity that picks the next test text.
  mail.id = onlyId++;
  mail.time = GameTime::DateTimeToTimeStamp(GameTime::Now());
  mail.title = std::move(title);
  mail.content = fmt::format("{0}{0}{0}{0}", fmt::format("邮件内容测试{}", textNumber));
  mail.its = std::move(items);
  AddNewMail(mail);
}
