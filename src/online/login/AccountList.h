#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/core/Type.h"

// One account of this device. The password is sent at each login, so it is held as it is in memory; never log it.
// On disk it is sealed with a key of this device that lives in another file (see AccountList.cpp).
struct AccountInfo {
  static void Describe(engine::Type<AccountInfo>& type);

  std::string id;
  std::optional<std::string> uId;  // a bound platform user; none for a guest
  std::string password;
  // What the last login gave this device to log in with next, sparing the server the password's slow hash; empty
  // before the first login, and whenever the seal it was kept in does not open. As secret as the password.
  std::string deviceKey;
  // A seal that this device's key did not open (its key file lost or damaged); written back as it was.
  std::optional<std::string> unopenedSeal;
};

// The accounts of this device and the one that played last, in a file that only its owner can read. A list written
// by an older build, with its passwords in the clear, loads and is written again sealed.
class AccountList {
 public:
  static void Describe(engine::Type<AccountList>& type);

  // A damaged list is made anew from the saves on the device, and the one written last plays on.
  static AccountList Load();
  void Save() const;

  engine::Shared<AccountInfo> GetPreLoginAccount();
  engine::Shared<AccountInfo> GetAccount(const std::string& id) const;
  // Stored at once.
  void SetCurAccount(const std::string& id);
  void DeletePreLoginRecord();

  // An id that is already there keeps its account. None of these three stores the list.
  engine::Shared<AccountInfo> AddGuest(const std::string& guestId, const std::string& password);
  void AddAccount(const std::string& uId, const std::string& password);
  void BindUId(const std::string& guestId, const std::string& uId);

  void DeleteAccount(const std::string& id);

  engine::List<engine::Shared<AccountInfo>> accountList;
  std::string curId;

 private:
  // The list made anew from the saves in the data folder, for when the stored one is damaged.
  static AccountList Rebuilt();
  // The account whose save was written last; empty for none.
  std::string LastPlayed() const;

  bool isRebuilt_ = false;
};
