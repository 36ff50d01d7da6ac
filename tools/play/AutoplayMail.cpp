// The daily sign-in and the mailbox, as a player keeps them: today's gift taken on the first look at the home screen
// that allows it, and a letter's red dot followed to read it, take its gift, and clear what has been read.

#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/mail/SignPanel.h"

namespace play {

namespace {

constexpr double kMailPatience = 60;  // seconds between looks in the mailbox while its dot stays lit

}  // namespace

bool Autoplayer::VisitMailAndSignIn(const Sight& sight) {
  if (SignPanel::CanSign()) {
    if (const Sight::Spot* daily = sight.Find("HomePanel/daily"); daily && Due(lastSignIn_, kMailPatience)) {
      return BeginErrand(), Tap(*daily), true;
    }
  }
  if (FindShown("HomePanel/mail/dot").empty() || !Due(lastMail_, kMailPatience)) return false;
  const Sight::Spot* mail = sight.Find("HomePanel/mail");
  if (!mail) return false;
  BeginErrand();
  Tap(*mail);
  return true;
}

bool Autoplayer::SignIn(const Sight& sight) {
  for (std::string_view week : {"first", "later"}) {
    for (int day = 1; day <= SignPanel::kDays; ++day) {
      const std::string take = fmt::format("SignPanel/{}/day{}/take", week, day);
      if (const Sight::Spot* button = sight.Find(take, sight.panel)) return Tap(*button), true;
    }
  }
  return Close(sight);
}

// The letters one by one, newest first: each opened, its gift taken; then the read ones thrown away.
bool Autoplayer::ReadMail(const Sight& sight) {
  if (sight.panel == "MailDetailPanel") {
    if (const Sight::Spot* take = sight.Find("MailDetailPanel/get", sight.panel)) return Tap(*take), true;
    return Close(sight);
  }
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || !spot.node->Name().starts_with("mail")) continue;
    const auto read = spot.node->FindDeep("read");
    const auto gift = spot.node->FindDeep("gift");
    if ((read && !read->IsActiveSelf()) || (gift && gift->IsActiveSelf())) return Tap(spot), true;
  }
  if (tried_.insert("MailPanel/clear").second) {
    if (const Sight::Spot* clear = sight.Find("MailPanel/clear", sight.panel)) return Tap(*clear), true;
  }
  return Close(sight);
}

}  // namespace play
