#include "online/login/AccountList.h"

#include "data/save/GameData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyedStore.h"
#include "framework/core/debug/GameDebug.h"

using namespace engine;

namespace {

constexpr const char* kListKey = "__key_AccountList";
constexpr const char* kPreLoginKey = "__key_PreLoginAccount";

KeyedStore& Store() { return KeyedStore::Open("accounts"); }

// The store logs a failure itself, and the accounts in memory serve for this run.
void Write(const char* key, std::string value) { std::ignore = Store().Write(key, std::move(value)); }

}  // namespace

void AccountInfo::Describe(Type<AccountInfo>& type) {
  type.Field("id", &AccountInfo::id).Field("uId", &AccountInfo::uId).Field("password", &AccountInfo::password);
}

void AccountList::Describe(Type<AccountList>& type) { type.Field("accountList", &AccountList::accountList); }

AccountList AccountList::Load() {
  const KeyedStore::Entry stored = Store().Read(kListKey);
  if (!stored) return {};
  try {
    AccountList list = FromJson<AccountList>(stored.value);
    list.accountList.RemoveIf([](const Shared<AccountInfo>& account) {
      if (account && GameData::NamesASave(account->id)) return false;
      // Its save could not be told from the game's own files; a new guest takes its place.
      if (account) Log::Error("An account whose id of {} letters cannot name a save is left out", account->id.size());
      return true;
    });
    return list;
  } catch (const std::exception&) {
    // The reader's message could quote a password.
    Log::Error("The account list cannot be read");
    Store().KeepDamagedCopy();
    return {};
  }
}

void AccountList::Save() const { Write(kListKey, ToJson(*this)); }

Shared<AccountInfo> AccountList::GetPreLoginAccount() {
  if (curId.empty()) curId = Store().Read(kPreLoginKey).value;
  return GetAccount(curId);
}

Shared<AccountInfo> AccountList::GetAccount(const std::string& id) const {
  for (const Shared<AccountInfo>& account : accountList) {
    if (!id.empty() && account->id == id) return account;
  }
  return {};
}

void AccountList::SetCurAccount(const std::string& id) {
  curId = id;
  Write(kPreLoginKey, id);
}

void AccountList::DeletePreLoginRecord() {
  KeyedStore::Batch batch;
  batch.Remove(kPreLoginKey);
  std::ignore = Store().Commit(batch);
}

Shared<AccountInfo> AccountList::AddGuest(const std::string& guestId, const std::string& password) {
  if (const Shared<AccountInfo> known = GetAccount(guestId)) return known;
  const auto guest = MakeShared<AccountInfo>(AccountInfo{.id = guestId, .password = password});
  accountList.push_back(guest);
  return guest;
}

void AccountList::AddAccount(const std::string& uId, const std::string& password) {
  if (!GetAccount(uId)) AddGuest(uId, password)->uId = uId;
}

void AccountList::BindUId(const std::string& guestId, const std::string& uId) {
  const Shared<AccountInfo> account = GetAccount(guestId);
  if (!account) return GameDebug::LogError("BindUId:" + guestId + " not found");
  account->uId = uId;
}

void AccountList::DeleteAccount(const std::string& id) {
  const Shared<AccountInfo> account = GetAccount(id);
  if (!account) return;
  accountList.Remove(account);
  Save();
}
