#include "online/login/AccountList.h"

#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "data/save/GameData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Crypto.h"
#include "engine/services/DataFolder.h"
#include "engine/storage/KeyedStore.h"
#include "engine/storage/Settings.h"
#include "framework/core/debug/GameDebug.h"

using namespace engine;

namespace {

constexpr const char* kListKey = "__key_AccountList";
constexpr const char* kPreLoginKey = "__key_PreLoginAccount";

// The sealing key sits in the settings file, so that a copy of the account file alone gives no password away.
constexpr const char* kSealKeySetting = "__key_AccountSeal";
constexpr size_t kSealKeyBytes = 32;
constexpr size_t kSealVectorBytes = 16;
// Starts every sealed text, so that a wrong key or a damaged seal is told from a password.
constexpr std::string_view kSealMark = "login:";

KeyedStore& Store() { return KeyedStore::Open("accounts"); }

// The store logs a failure itself, and the accounts in memory serve for this run.
void Write(const char* key, std::string value) { std::ignore = Store().Write(key, std::move(value)); }

// The device's key, made on first use. Empty while there is none, or while a new key cannot be stored: a seal made
// with it would not open after a restart.
std::string SealKey(bool make) {
  std::string key = Crypto::FromBase64(Settings::GetString(kSealKeySetting)).value_or("");
  // One return for a key that is there or not wanted: GCC 12 misreads the copy of a short string in two returns.
  if (key.size() == kSealKeyBytes || !make) return key.size() == kSealKeyBytes ? key : std::string();
  key = Crypto::SecureRandomBytes(kSealKeyBytes);
  Settings::SetString(kSealKeySetting, Crypto::ToBase64(key));
  return Settings::Save() ? key : std::string();
}

std::string Seal(const std::string& password, const std::string& key) {
  const std::string vector = Crypto::SecureRandomBytes(kSealVectorBytes);
  return Crypto::ToBase64(vector + Crypto::AesEncrypt(std::string(kSealMark) + password, key, vector));
}

std::optional<std::string> Unseal(const std::string& sealed, const std::string& key) {
  const std::optional<std::string> bytes = Crypto::FromBase64(sealed);
  if (key.empty() || !bytes || bytes->size() <= kSealVectorBytes) return std::nullopt;
  try {
    std::string plain = Crypto::AesDecrypt(std::string_view(*bytes).substr(kSealVectorBytes), key,
                                           std::string_view(*bytes).substr(0, kSealVectorBytes));
    if (!plain.starts_with(kSealMark)) return std::nullopt;
    return plain.substr(kSealMark.size());
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// An account as the file holds it.
struct StoredAccount {
  static void Describe(Type<StoredAccount>& type) {
    type.Field("id", &StoredAccount::id)
        .Field("uId", &StoredAccount::uId)
        .Field("password", &StoredAccount::password)
        .Field("sealed", &StoredAccount::sealed)
        .Field("sealedDeviceKey", &StoredAccount::sealedDeviceKey);
  }

  std::string id;
  std::optional<std::string> uId;
  // Only older builds wrote the password as it is; it is read, and never written again.
  std::optional<std::string> password;
  std::optional<std::string> sealed;
  std::optional<std::string> sealedDeviceKey;
};

struct StoredList {
  static void Describe(Type<StoredList>& type) { type.Field("accountList", &StoredList::accountList); }

  List<Shared<StoredAccount>> accountList;
};

}  // namespace

void AccountInfo::Describe(Type<AccountInfo>& type) {
  type.Field("id", &AccountInfo::id).Field("uId", &AccountInfo::uId);
}

void AccountList::Describe(Type<AccountList>& type) { type.Field("accountList", &AccountList::accountList); }

AccountList AccountList::Load() {
  const KeyedStore::Entry stored = Store().Read(kListKey);
  if (stored.state == KeyedStore::State::Damaged) return Rebuilt();
  if (!stored) return {};
  try {
    const StoredList file = FromJson<StoredList>(stored.value);
    const std::string key = SealKey(/*make=*/false);
    AccountList list;
    bool holdsClearPasswords = false;
    for (const Shared<StoredAccount>& account : file.accountList) {
      if (!account) continue;
      if (!GameData::NamesASave(account->id)) {
        // Its save could not be told from the game's own files; a new guest takes its place.
        Log::Error("An account whose id of {} letters cannot name a save is left out", account->id.size());
        continue;
      }
      auto info = MakeShared<AccountInfo>(AccountInfo{.id = account->id, .uId = account->uId});
      if (account->sealed) {
        std::optional<std::string> password = Unseal(*account->sealed, key);
        // Its login will be refused, and the game plays on offline with the save on the device.
        if (!password) {
          Log::Error("The password of account {} cannot be unsealed; its seal is kept as it is", account->id);
          info->unopenedSeal = account->sealed;
        }
        info->password = password.value_or("");
        // A key that does not open costs only one login with the password.
        if (account->sealedDeviceKey) info->deviceKey = Unseal(*account->sealedDeviceKey, key).value_or("");
      } else if (account->password) {
        info->password = *account->password;
        holdsClearPasswords = true;
      }
      list.accountList.push_back(std::move(info));
    }
    if (holdsClearPasswords) {
      list.Save();
      // The clear passwords would otherwise linger in the file's free space and its log.
      std::ignore = Store().Rewrite();
    }
    return list;
  } catch (const std::exception&) {
    // The reader's message could quote a password.
    Log::Error("The account list cannot be read");
    Store().KeepDamagedCopy();
    return Rebuilt();
  }
}

// No restaurant that lies on the device is left behind for a new one. Each save keeps its account's sealed login too;
// an account whose seal is gone or does not open plays on the device until the player signs in anew.
AccountList AccountList::Rebuilt() {
  AccountList list;
  const std::string key = SealKey(/*make=*/false);
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path(), noFolder)) {
    const std::filesystem::path& file = entry.path();
    const std::string id = file.stem().string();
    if (file.extension() != ".db" || !GameData::NamesASave(id) || !entry.is_regular_file()) continue;
    Log::Error("The account list was damaged; the save of account {} is taken into it again", id);
    auto info = MakeShared<AccountInfo>(AccountInfo{.id = id});
    const KeyedStore::Entry login = KeyedStore::Open(id).Read(GameData::kLoginSealKey);
    if (std::optional<std::string> password = login ? Unseal(login.value, key) : std::nullopt) {
      info->password = std::move(*password);
    } else {
      Log::Error("The login of account {} was not kept beside its save; it plays on the device", id);
    }
    list.accountList.push_back(std::move(info));
  }
  list.isRebuilt_ = true;
  list.Save();
  return list;
}

std::string AccountList::LastPlayed() const {
  std::string last;
  std::filesystem::file_time_type lastWritten;
  for (const Shared<AccountInfo>& account : accountList) {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(DataFolder::Path() / (account->id + ".db"), missing);
    if (!missing && (last.empty() || written > lastWritten))
      std::tie(last, lastWritten) = std::tie(account->id, written);
  }
  return last;
}

void AccountList::Save() const {
  const std::string key = SealKey(/*make=*/true);
  if (key.empty()) {
    // Writing the passwords without a key that lasts would lose them; the file keeps what it had.
    Log::Error("The account list is not written: the device's key cannot be stored");
    return;
  }
  StoredList stored;
  for (const Shared<AccountInfo>& account : accountList) {
    const std::string sealed = account->unopenedSeal ? *account->unopenedSeal : Seal(account->password, key);
    std::optional<std::string> deviceKey;
    if (!account->deviceKey.empty()) deviceKey = Seal(account->deviceKey, key);
    stored.accountList.push_back(MakeShared<StoredAccount>(
        StoredAccount{.id = account->id, .uId = account->uId, .sealed = sealed, .sealedDeviceKey = deviceKey}));
    // A copy beside the account's save, for when this list is damaged.
    if (!account->unopenedSeal && !account->password.empty() && GameData::NamesASave(account->id))
      std::ignore = KeyedStore::Open(account->id).Write(GameData::kLoginSealKey, sealed);
  }
  Write(kListKey, ToJson(stored));
}

Shared<AccountInfo> AccountList::GetPreLoginAccount() {
  if (curId.empty()) {
    const KeyedStore::Entry stored = Store().Read(kPreLoginKey);
    curId = stored.value;
    // The account that played last is the one whose save was written last.
    if (stored.state == KeyedStore::State::Damaged || (isRebuilt_ && !GetAccount(curId))) curId = LastPlayed();
  }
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
