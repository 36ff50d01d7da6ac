#pragma once

#include "data/save/GameDataEntity.h"

// One mail.
struct MailInfo {
  static void Describe(engine::Type<MailInfo>& type);

  int from = 0;
  int to = 0;
  int id = 0;
  int64_t time = 0;  // Unix seconds
  std::string title;
  std::string content;
  IntList its;  // attached, as pairs of item id and amount
  int sn = 0;
  std::string reason;
  engine::List<std::string> param;
  bool hasRead = false;
  bool hasGet = false;
};

// The mailbox. It also keeps the mail badge up to date.
class MailData : public Section<MailData> {
 public:
  static void Describe(engine::Type<MailData>& type);
  static bool HaveReward(engine::Ptr<const MailInfo> mail) { return mail && !mail->its.empty(); }
  // Merges pairs of id and amount into two parallel lists.
  static void AddRewardShowData(const IntList& rewardItems, IntList& rewardItemIds, IntList& rewardItemNums);

  void OnLoad() override { CheckMailRedDot(); }
  void CheckMailRedDot() const;

  const engine::OrderedMap<int, MailInfo>& m_playerMails() const { return playerMails; }
  engine::Ptr<const MailInfo> GetMailInfo(int id) const { return playerMails.Find(id); }
  void AddNewMail(const MailInfo& info);
  void DeleteMail(int id);
  // Deletes what has been read and holds nothing more to take.
  void DeleteAllReadMail();
  // Whether the bulk delete would throw a letter away, and whether a gift waits in any letter.
  bool HasReadMailToDelete() const;
  bool HasRewardToGet() const;

  // False when there is no such mail, or the flag was set already. Granting the items is the caller's.
  bool SetHaveRead(int id) { return SetFlag(id, &MailInfo::hasRead); }
  bool SetHaveGet(int id) { return SetFlag(id, &MailInfo::hasGet); }
  // Grants every attachment that is left, and adds what it granted to the two lists.
  void GetAllMailReward(IntList& rewardItemIds, IntList& rewardItemNums);

  // For the debug panel.
  void GMTestMail();
  void GMTestRewadMail();

 private:
  bool SetFlag(int id, bool MailInfo::*flag);
  void AddTestMail(std::string title, int textNumber, IntList items);
  void Changed();

  engine::OrderedMap<int, MailInfo> playerMails;
  int onlyId = 10000;  // of the next mail
};
