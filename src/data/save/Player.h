#pragma once

#include "data/protocol/AccountRecords.h"
#include "data/protocol/MailRecords.h"

// The player as the game server knows them: their id, and what they have done with the server's mails.
class Player {
 public:
  using Mail = Korvel::query_mails_mails;
  enum class MailState { read_accept = 1, read_reward, unread, unread_reward };

  bool IsLogin() const { return is_login; }
  void OnLogin();

  // By a mail's serial number. An accepted mail counts as read.
  bool IsMailRead(int sn) { return IsMailAccepted(sn) || Test(mail.read, sn); }
  bool IsMailAccepted(int sn) { return Test(mail.accept, sn); }
  bool IsMailDelete(int sn) { return Test(mail.delete_, sn); }
  bool MailCanDelete(const Mail& letter);
  MailState GetMailState(const Mail& letter);

  void ReadMail(const Mail& letter) { Mark(mail.read, letter.sn); }
  void AcceptMail(const Mail& letter) { Mark(mail.accept, letter.sn); }
  void DeleteMail(const Mail& letter) { Mark(mail.delete_, letter.sn); }

  static bool IsGlobalMail(const Mail& letter) { return letter.to == 0; }
  static bool IsMailHaveReward(const Mail& letter) { return !letter.its.empty(); }
  static engine::List<int> GetMailReward(const Mail& letter) { return letter.its; }
  static const std::string& GetMailTitle(const Mail& letter) { return letter.title; }
  static const std::string& GetMailContent(const Mail& letter) { return letter.content; }

  int pid = 0;
  Korvel::data_mail mail;

 private:
  static bool Test(engine::OrderedMap<int, int>& words, int sn);
  static void Mark(engine::OrderedMap<int, int>& words, int sn);

  bool is_login = false;
};
