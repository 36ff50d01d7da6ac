#pragma once

#include <typeindex>

#include "data/save/ProgressAccess.h"
#include "framework/core/singletons/Singleton.h"

class ActivityPropData;
class ADGiftData;
class AnyData;
class BoudsData;
class FlagData;
class FrequencyData;
class FuncData;
class GuideGameData;
class IapData;
class IapLimitData;
class MailData;
class MarketGameData;
class MonopolyGameData;
class VerifyData;

namespace Core::Data {
struct DBInfo;
}

// The player's save: fifteen sections in one file for each account. Changed sections are written together, in one
// transaction, about once a minute, sooner when a change asks for it, and on pause, loss of focus and quit.
class GameData : public Korvel::Singleton<GameData>, public ProgressAccess {
 public:
  using SectionPtr = engine::Shared<GameDataEntity>;

  // The sections; null before the load. Their headers are in data/save/sections.
  // Whether an account id can name a save: a plain name of a fit length that is none of the game's own files.
  static bool NamesASave(const std::string& user);
  // The key under which a save's file also keeps its account's sealed login, so that an account list made anew from
  // the saves can still log in. It is no section: nothing reads it into the game, and no backup holds it.
  static constexpr const char* kLoginSealKey = "__key_AccountLogin";
  static engine::Shared<::VerifyData> VerifyData();
  static engine::Shared<AnyData> Any();
  static engine::Shared<FrequencyData> NormalData();
  static engine::Shared<SerializationGameData> Data();
  static engine::Shared<MarketGameData> MarketData();
  static engine::Shared<MonopolyGameData> MonopolyData();
  static engine::Shared<::IapLimitData> IapLimitData();
  static engine::Shared<::IapData> IapData();
  static engine::Shared<::ADGiftData> ADGiftData();
  static engine::Shared<::FuncData> FuncData();
  static engine::Shared<::ActivityPropData> ActivityPropData();
  static engine::Shared<::FlagData> FlagData();
  static engine::Shared<::BoudsData> BoudsData();
  static engine::Shared<::GuideGameData> GuideGameData();
  static engine::Shared<::MailData> MailData();

  // --- Loading. A section that is missing or unreadable starts fresh; a damaged file is kept as a copy. ---

  // Only names the file.
  void SetUser(std::string user) { userName_ = std::move(user); }
  const std::string& userName() const { return userName_; }
  void LoadGameData(const std::string& userName);
  // Whether the running game holds this account's save.
  bool IsLoaded(std::string_view userName) const { return isLoaded_ && userName == userName_; }
  // Whether the account has played on this device and its file holds no readable progress: it is missing,
  // unreadable or blank. A save that lost its progress never goes over a backup.
  static bool HasLostProgress(const std::string& userName);
  // The last load found the file but not its progress, and began a blank restaurant.
  bool IsProgressLost() const { return progressLost_; }

  // Reads one section of an account, and leaves it out of the store.
  template <class T>
  static engine::Shared<T> LoadData(const std::string& uName, const std::string& tableId) {
    const auto section = engine::MakeShared<T>();
    if (!ReadSection(*section, uName, tableId)) ResetKeepingKey(*section, T());
    return section;
  }
  // Reads one section of the present account into the store.
  template <class T>
  engine::Shared<T> LoadData(const std::string& tableId = {}) {
    const auto section = LoadData<T>(userName_, tableId);
    AddData(section);
    return section;
  }
  // The store's first section of that class, loaded if there is none.
  template <class T>
  engine::Shared<T> GetData(const std::string& tableId = {}) {
    for (const SectionPtr& section : datas) {
      if (const auto found = std::dynamic_pointer_cast<T>(section)) return found;
    }
    return LoadData<T>(tableId);
  }

  const engine::List<SectionPtr>& Tables() const { return datas; }
  void RemoveData(const std::string& key);
  // Takes the place of the section with the same key.
  void ReplaceData(const SectionPtr& data);
  void DoOnAllDataLoad();
  void OnDailyResetData();

  // --- Writing. What cannot be written stays marked, and the next pass tries again. ---

  // With `isUpload`, a write may be followed by a backup.
  void SaveAll(bool isUpload);
  void SetDirtyNew() { isDirty = true; }
  // Makes the next run of the save counter write.
  void ResetSaveTime();
  void OnLateUpdate();
  // The server's second at the last write that asked for a backup; 0 before.
  int64_t saveTime() const { return saveTime_; }
  void DeleteData() { DeleteData(userName_); }
  static void DeleteData(const std::string& userName);

  // --- The backup ---

  std::string SaveNetData() const;
  // Replaces the account's file by the backup. False, with everything untouched, when that holds no readable progress
  // or cannot be written. After a restore during play nothing more is written until the game has restarted.
  bool RestoreNetData(const std::string& userName, int pid, std::string_view str);
  void ReplaceData(const Core::Data::DBInfo& item);
  // The player level that a backup's progress holds; nothing when it holds no readable progress.
  static std::optional<int> BackupLevel(std::string_view str);
  bool IsAwaitingRestart() const { return awaitsRestart_; }

  bool IsFirstLogin() const { return isFirstLogin_; }

  int OfflineTime = 0;  // seconds since the player was last online
  bool IsLogin = false;
  bool isUpdate = true;  // the save counter runs

 private:
  friend class GameDataEntity;
  friend class ProgressAccess;
  struct Kind;
  enum class WriteMode { Section, Pass, Replace };

  static const engine::List<Kind>& Kinds();
  template <class T>
  static engine::Shared<T> Bound();
  // False when the section is there but cannot be read.
  static bool ReadSection(GameDataEntity& section, const std::string& user, const std::string& tableId);
  template <class T>
  static void ResetKeepingKey(T& section, T fresh) {
    fresh.SetKey(section.saveKey(), section.key());
    section = fresh;
  }
  static SectionPtr Decode(const Core::Data::DBInfo& item);

  // A player level that no row of the level table has is clamped to the table; true when it was.
  bool KeepLevelWithinTheTable();
  void AddData(const SectionPtr& section);
  void Bind(const SectionPtr& section);
  bool Write(const engine::List<GameDataEntity*>& sections, WriteMode mode);
  void OnApplicationPause(bool pause);
  void OnApplicationFocus(bool focus) { OnApplicationPause(!focus); }
  void SaveOnApplicationQuit();

  std::string userName_;
  engine::List<SectionPtr> datas;
  std::unordered_map<std::type_index, SectionPtr> fields;
  engine::Shared<SerializationGameData> progress_;
  float m_time = 0;
  int64_t saveTime_ = 0;
  bool isDirty = false;
  bool isQuit = false;
  bool isLoaded_ = false;
  bool isFirstLogin_ = false;
  bool awaitsRestart_ = false;
  bool progressLost_ = false;
};
