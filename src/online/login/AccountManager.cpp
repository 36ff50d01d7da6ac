/*
 * Settles at start which local account plays and reads enough of its save for the login to work
 * with. Init takes the last account from the list or makes a guest, then points GameData at its
 * id. Until GameData has loaded that save, the answers come from the copies that Init read;
 * afterwards they come from the save itself.
 */
#include "online/login/AccountManager.h"

#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/services/Device.h"
#include "engine/services/Random.h"
#include "online/GameTime.h"
#include "online/net/CryptographHelper.h"

using engine::Shared;

namespace {

constexpr size_t kGuestIdLength = 15;
constexpr size_t kGuestPasswordLength = 7;

}  // namespace

void AccountManager::Init() {
  if (_account) return;
  _accountList = AccountList::Load();
  _account = _accountList.GetPreLoginAccount();
  // Checked before a guest is made, because CreateGuestAccount overwrites curId.
  if (!_account && !_accountList.curId.empty() && !GameData::NamesASave(_accountList.curId)) _unfitIdReplaced = true;
  if (!_account) {
    _account = CreateGuestAccount();
    // Making the guest stores only its id as the current one. Without this the next start would
    // find no account for that id and make another guest.
    _accountList.Save();
  }
  GameData::Instance().SetUser(_account->id);
  _verifyData = GameData::LoadData<VerifyData>(_account->id, {});
  if (!_verifyData->IsHaveData()) TakeLevelFromProgress(*_verifyData);
  _progressLost = GameData::HasLostProgress(_account->id);
  // The load that follows finds the same, and so the blank restaurant is never declared at the old level.
  if (_progressLost) _verifyData->level = 0;
  _verifyData->SetUserId(_account->id);
}

bool AccountManager::IsProgressLost() const {
  const GameData& save = GameData::Instance();
  return save.IsLoaded(_account->id) ? save.IsProgressLost() : _progressLost;
}

// Without its record a save on the device would show level 0 next to its backup, and the player could pick the older.
void AccountManager::TakeLevelFromProgress(VerifyData& record) const {
  const auto progress = GameData::LoadData<SerializationGameData>(_account->id, {});
  // An install time of 0 means no progress was stored, and the record is left as it is.
  if (progress->installTimeTs > 0) record.SetLevel(progress->playerLevel);
}

Shared<VerifyData> AccountManager::verifyData() const {
  return GameData::Instance().IsLoaded(_account->id) ? GameData::VerifyData() : _verifyData;
}

Shared<AccountInfo> AccountManager::CreateGuestAccount() {
  const int draw = engine::Random::Side().Range(1, 10000);
  const std::string digest =
      CryptographHelper::Md5String(fmt::format("{}:{}:{}", draw, engine::Device::Id(), GameTime::GetCurrentTime()));
  return AddAccount(digest.substr(0, kGuestIdLength), digest.substr(digest.size() - kGuestPasswordLength));
}

Shared<AccountInfo> AccountManager::AddAccount(const std::string& userName, const std::string& pwd) {
  // An id that is already in the list returns its known account and ignores pwd; it becomes
  // current either way.
  const Shared<AccountInfo> added = _accountList.AddGuest(userName, pwd);
  _accountList.SetCurAccount(userName);
  return added;
}

void AccountManager::CreateNewGuest() {
  // Both steps are needed: Init returns early while _account is set, and it would pick the old
  // account again from the stored record.
  _accountList.DeletePreLoginRecord();
  _account = nullptr;
  Init();
}

void AccountManager::SetAccountSign(int pId) { verifyData()->SetPid(pId); }

void AccountManager::KeepDeviceKey(const std::string& key) {
  // An unchanged key costs no write of the list.
  if (_account->deviceKey == key) return;
  _account->deviceKey = key;
  _accountList.Save();
}
