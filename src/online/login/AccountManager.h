#pragma once

#include <utility>

#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"
#include "online/login/AccountList.h"

class VerifyData;

// Knows which local account is playing, makes a guest when there is none, and ties the account to its save.
class AccountManager : public SingletonBase<AccountManager> {
 public:
  void OnAwake() override { Init(); }
  // Does nothing while an account is current.
  void Init();

  engine::Shared<AccountInfo> account() const { return _account; }
  // The save's own section once that is loaded; before, a copy read ahead of it.
  engine::Shared<VerifyData> verifyData() const;

  // These make the account current in the list, and do not store the list.
  engine::Shared<AccountInfo> CreateGuestAccount();
  engine::Shared<AccountInfo> AddAccount(const std::string& userName, const std::string& pwd);
  // Plays on as a fresh guest; the old account stays in the list.
  void CreateNewGuest();

  // Notes the server's player id, unless the save already has one.
  void SetAccountSign(int pId);
  // Keeps, and stores at once, the key that the login gave this device for its next one; empty forgets the old.
  void KeepDeviceKey(const std::string& key);
  void SetCurAccount(const std::string& id) { _accountList.SetCurAccount(id); }
  void DeleteAccount(const std::string& id) { _accountList.DeleteAccount(id); }

  // The account's save on this device has lost its progress: it is no restaurant to keep over a backup.
  bool IsProgressLost() const;

  // True once after the account that played last had an id that names no save, and another took its place.
  bool TakeUnfitIdNotice() { return std::exchange(_unfitIdReplaced, false); }

 private:
  void TakeLevelFromProgress(VerifyData& record) const;

  AccountList _accountList;
  engine::Shared<AccountInfo> _account;
  engine::Shared<VerifyData> _verifyData;
  bool _unfitIdReplaced = false;
  bool _progressLost = false;
};
