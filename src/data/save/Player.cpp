#include "data/save/Player.h"

#include "framework/util/BitsSet.h"
#include "online/login/AccountManager.h"
#include "online/net/Net.h"

void Player::OnLogin() {
  is_login = true;
  pid = Net::instance().pid;
  AccountManager::Instance().SetAccountSign(pid);
}

bool Player::Test(engine::OrderedMap<int, int>& words, int sn) { return Korvel::BitsSet(words).test(sn); }

void Player::Mark(engine::OrderedMap<int, int>& words, int sn) {
  int word = 0;
  const int key = Korvel::BitsSet(words).set(sn, word);
  words[key] = word;
}

bool Player::MailCanDelete(const Mail& letter) {
  return !IsMailDelete(letter.sn) && GetMailState(letter) == MailState::read_accept;
}

Player::MailState Player::GetMailState(const Mail& letter) {
  if (!IsMailRead(letter.sn)) return IsMailHaveReward(letter) ? MailState::unread_reward : MailState::unread;
  return IsMailHaveReward(letter) && !IsMailAccepted(letter.sn) ? MailState::read_reward : MailState::read_accept;
}
