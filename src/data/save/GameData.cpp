/*
 * Keeps a player's save as a list of sections, read from and written to a keyed file named after
 * the account. LoadGameData builds the sections, replaces what cannot be used, and hooks into the
 * frame and application events. From then on SaveAll gathers the dirty sections and Write commits
 * them as one batch, on a timer, on pause and on exit. SaveNetData packs the sections meant for
 * upload into a backup text. RestoreNetData puts such a text in place of the whole file, after
 * which ordinary writes are refused until the next load.
 */
#include "data/save/GameData.h"

#include <algorithm>
#include <iterator>

#include "data/config/ConfigData.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameDataUploadServer.h"
#include "data/save/backup/BackupRecords.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "data/save/sections/FuncData.h"
#include "data/save/sections/GuideGameData.h"
#include "data/save/sections/IapSections.h"
#include "data/save/sections/MailData.h"
#include "data/save/sections/SideGameSections.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/Strings.h"
#include "engine/storage/KeyedStore.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/boot/TimeInfo.h"
#include "framework/core/update/UpdateSystem.h"

namespace {

// The counter gains one frame's time on every sixth frame, so this is about a minute of play.
constexpr float kSaveInterval = 10;
// At 60 frames a second the counter is called ten times a second and gains 1/60 second each time,
// so 10 counted seconds take about 60 real ones.
constexpr int kFramesBetweenCounts = 5;
// As long as the server lets an account id be.
constexpr size_t kMaxAccountIdLength = 64;
// An id may be refused for its very length, so the log shows no more than this many bytes of it.
constexpr size_t kShownIdLength = 80;
// The game's own files in the data folder, which no save may be opened on.
constexpr std::string_view kOwnFiles[] = {"accounts", "settings", "server"};
// Has to equal the key that SetOwnKey builds for SerializationGameData with an empty table id, or
// HasLostProgress would look for the wrong row.
constexpr const char* kProgressKey = "SerializationGameData_";

bool NamesAFile(const std::string& user) {
  if (GameData::NamesASave(user)) return true;
  engine::Log::Error("The account id \"{}\" cannot name a save file", user.substr(0, kShownIdLength));
  return false;
}

// Whether the account has played on this device: its owner record is written at the sign-up, before any play.
bool HoldsOtherSections(const std::string& user) {
  if (!GameData::NamesASave(user)) return false;
  const std::vector<std::string> keys = engine::KeyedStore::Open(user).Keys();
  // A file with just the owner record and the login seal belongs to an account that has not played
  // yet, so its lack of progress is no loss.
  return std::ranges::any_of(
      keys, [](const std::string& key) { return key != "VerifyData_" && key != GameData::kLoginSealKey; });
}

void SetOwnKey(GameDataEntity& section, const std::string& tableId = {}) {
  // The underscore stays when there is no table id: a table named X gets the key "X_".
  const std::string key = section.TableName() + "_" + tableId;
  section.SetKey(key, key);
}

}  // namespace

// One of the fifteen classes of section.
struct GameData::Kind {
  template <class T>
  static Kind Of() {
    return {typeid(T), []() -> SectionPtr { return engine::MakeShared<T>(); }};
  }

  // Also the key under which Bind files a section and Bound finds it.
  std::type_index type;
  SectionPtr (*create)();
};

const engine::List<GameData::Kind>& GameData::Kinds() {
  // LoadGameData creates the sections and calls their OnLoad in this order, the owner record
  // first.
  static const engine::List<Kind> inLoadOrder = {
      Kind::Of<::VerifyData>(),       Kind::Of<AnyData>(),
      Kind::Of<FrequencyData>(),      Kind::Of<SerializationGameData>(),
      Kind::Of<MarketGameData>(),     Kind::Of<MonopolyGameData>(),
      Kind::Of<::IapLimitData>(),     Kind::Of<::IapData>(),
      Kind::Of<::ADGiftData>(),       Kind::Of<::FuncData>(),
      Kind::Of<::ActivityPropData>(), Kind::Of<::FlagData>(),
      Kind::Of<::BoudsData>(),        Kind::Of<::GuideGameData>(),
      Kind::Of<::MailData>(),
  };
  return inLoadOrder;
}

// The static cast holds because Bind files each section under its actual class. The result is null
// until a section of that class has been bound.
template <class T>
engine::Shared<T> GameData::Bound() {
  const auto& fields = Instance().fields;
  const auto found = fields.find(typeid(T));
  return found == fields.end() ? nullptr : std::static_pointer_cast<T>(found->second);
}

engine::Shared<VerifyData> GameData::VerifyData() { return Bound<::VerifyData>(); }
engine::Shared<AnyData> GameData::Any() { return Bound<AnyData>(); }
engine::Shared<FrequencyData> GameData::NormalData() { return Bound<FrequencyData>(); }
// Bind keeps progress_ in step with the map, so this needs no lookup.
engine::Shared<SerializationGameData> GameData::Data() { return Instance().progress_; }
engine::Shared<MarketGameData> GameData::MarketData() { return Bound<MarketGameData>(); }
engine::Shared<MonopolyGameData> GameData::MonopolyData() { return Bound<MonopolyGameData>(); }
engine::Shared<IapLimitData> GameData::IapLimitData() { return Bound<::IapLimitData>(); }
engine::Shared<IapData> GameData::IapData() { return Bound<::IapData>(); }
engine::Shared<ADGiftData> GameData::ADGiftData() { return Bound<::ADGiftData>(); }
engine::Shared<FuncData> GameData::FuncData() { return Bound<::FuncData>(); }
engine::Shared<ActivityPropData> GameData::ActivityPropData() { return Bound<::ActivityPropData>(); }
engine::Shared<FlagData> GameData::FlagData() { return Bound<::FlagData>(); }
engine::Shared<BoudsData> GameData::BoudsData() { return Bound<::BoudsData>(); }
engine::Shared<GuideGameData> GameData::GuideGameData() { return Bound<::GuideGameData>(); }
engine::Shared<MailData> GameData::MailData() { return Bound<::MailData>(); }

// --- Loading ---

void GameData::LoadGameData(const std::string& userName) {
  isQuit = false;
  awaitsRestart_ = false;
  userName_ = userName;
  // Only the list is emptied; the accessors still return the previous sections until Bind replaces
  // them one by one below.
  datas.clear();

  // Asked before anything is written, since the save further down would store a fresh progress row
  // and hide the loss.
  progressLost_ = HasLostProgress(userName_);
  engine::List<SectionPtr> lost;
  for (const Kind& kind : Kinds()) {
    SectionPtr section = kind.create();
    if (!ReadSection(*section, userName_, {})) {
      section = kind.create();
      SetOwnKey(*section);
      // Marked dirty so that the fresh section takes the place of the unreadable row at the next
      // save.
      section->SetDirty();
      lost.push_back(section);
    }
    AddData(section);
    Bind(section);
  }
  // Has to be set before the SaveAll below, because Write accepts the file's losses in a pass only
  // once this is true.
  isLoaded_ = true;

  // The list holds the progress here just when its row could not be read. A missing or blank row
  // gets through ReadSection without complaint, and is dealt with in the second branch.
  if (lost.Contains(progress_)) {
    progressLost_ = true;
  } else if (progressLost_) {
    // The row is gone, or holds what no progress of this game ever held: it is no restaurant to play on.
    engine::Log::Error("The saved section {} of {} is missing or blank; a new restaurant begins", progress_->key(),
                       userName_);
    engine::KeyedStore::Open(userName_).KeepDamagedCopy();
    // The object stays the same, as datas and fields already point to it; just its contents start
    // over.
    ResetKeepingKey(*progress_, SerializationGameData());
    progress_->SetDirty();
    lost.push_back(progress_);
  }
  const bool isLevelClamped = KeepLevelWithinTheTable();
  // A progress without an install time has not been loaded before, so this is the account's first
  // login.
  if (progress_->installTimeTs <= 0) {
    isFirstLogin_ = true;
    progress_->installTimeTs = engine::Clock::UnixMilliseconds();
    SetDirty();
  }
  // The record declares the level that a backup of this save holds. At level 0, until the next level, a blank save
  // that lost its progress is never uploaded over the backup, and the login offers that backup.
  if (progressLost_) {
    VerifyData()->SetLevel(0);
  } else if (isFirstLogin_ || !lost.empty() || isLevelClamped) {
    // Any lost section is reason enough, since it may be the owner record itself, whose level then
    // has to be filled in again.
    VerifyData()->SetLevel(progress_->playerLevel);
  }
  // Stores the replacements on the device at once, without an upload.
  if (!lost.empty()) SaveAll(false);

  game::lateUpdate().Add(this, kFramesBetweenCounts);
  if (const auto manager = game::manager()) {
    manager->AddPauseAction({this, &GameData::OnApplicationPause});
    manager->AddFocusAction({this, &GameData::OnApplicationFocus});
    manager->AddExitAction({this, &GameData::SaveOnApplicationQuit});
  }
}

// The id becomes a file name, so it must be short, plain and none of the game's own files. The
// last test uses the lower-case form, as some file systems ignore case: "Settings" is refused just
// like "settings".
bool GameData::NamesASave(const std::string& user) {
  const std::string name = engine::ToLower(user);
  return user.size() <= kMaxAccountIdLength && engine::KeyedStore::IsPlainName(user) &&
         std::find(std::begin(kOwnFiles), std::end(kOwnFiles), name) == std::end(kOwnFiles);
}

// Returns true only when it changed the level. With a table of 50 rows, level 0 becomes 1, level
// 60 becomes 50, and level 50 stays. An empty or unreadable table gives no upper bound, so the
// level is left as it is.
bool GameData::KeepLevelWithinTheTable() {
  // Counted apart from the tables' caches, which a load this early would otherwise fill.
  const Korvel::ConfigInfo& info = Korvel::InfoOf<Korvel::PlayerLevelConfig>();
  int levels = 0;
  try {
    Korvel::RowSet::ForEachRow(info, Korvel::ConfigData::Load(info.Path), [&](auto) { ++levels; });
  } catch (const std::exception&) {
    // The launcher has said that the tables are damaged.
    return false;
  }
  const int level = progress_->playerLevel;
  if (levels < 1 || (level >= 1 && level <= levels)) return false;
  progress_->playerLevel = std::clamp(level, 1, levels);
  progress_->SetDirty();
  engine::Log::Error("The saved player level {} lies outside 1 to {}, and is taken as {}", level, levels,
                     progress_->playerLevel);
  return true;
}

// Reads the row into a temporary object, so the loaded sections are not touched. Once the account
// has played, a row that is missing, damaged, unreadable or without an install time counts as
// lost.
bool GameData::HasLostProgress(const std::string& userName) {
  if (!HoldsOtherSections(userName)) return false;
  const engine::KeyedStore::Entry entry = engine::KeyedStore::Open(userName).Read(kProgressKey);
  if (!entry) return true;
  try {
    SerializationGameData progress;
    progress.Deserialize(entry.value);
    // Every progress gets its install time at its first load, before it is ever written.
    return progress.installTimeTs <= 0;
  } catch (const std::exception&) {
    return true;
  }
}

// True means that the section can be used: its row was read, or there is no row or no file and it
// keeps its defaults. False means that a row could not be read; the caller must then drop the
// section, which may be partly filled.
bool GameData::ReadSection(GameDataEntity& section, const std::string& user, const std::string& tableId) {
  SetOwnKey(section, tableId);
  if (!NamesAFile(user)) return true;

  engine::KeyedStore& file = engine::KeyedStore::Open(user);
  const engine::KeyedStore::Entry entry = file.Read(section.key());
  if (entry.state == engine::KeyedStore::State::Missing) return true;
  try {
    // Thrown so that a damaged file takes the same path as a text that does not parse.
    if (!entry) throw std::runtime_error("the file is damaged");
    section.Deserialize(entry.value);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error("The saved section {} cannot be read and starts afresh: {}", section.key(), error.what());
    file.KeepDamagedCopy();
    return false;
  }
}

void GameData::AddData(const SectionPtr& section) {
  // Runs before the section joins the list, so one whose OnLoad throws is not listed.
  section->OnLoad();
  datas.push_back(section);
}

void GameData::Bind(const SectionPtr& section) {
  // Applied to a reference to the object, typeid gives the section's actual class rather than the
  // type of the pointer.
  const GameDataEntity& entity = *section;
  const std::type_index type = typeid(entity);
  if (std::ranges::find(Kinds(), type, &Kind::type) == Kinds().end()) {
    engine::Log::Warning("[GameData] 未找到匹配的静态字段或类型不匹配: {}", section->key());
    return;
  }
  fields[type] = section;
  progress_ = Bound<SerializationGameData>();
}

// Takes the section off the list only; its accessor keeps returning it until Bind files another
// one.
void GameData::RemoveData(const std::string& key) {
  const auto found = std::ranges::find_if(datas, [&](const SectionPtr& section) { return section->key() == key; });
  if (found != datas.end()) datas.erase(found);
}

void GameData::ReplaceData(const SectionPtr& data) {
  // The old section has to go first, or two with the same key would stand in the list and both be
  // written.
  RemoveData(data->key());
  data->SetKey(data->key(), data->key());
  AddData(data);
  Bind(data);
  data->SetDirty();
}

void GameData::DoOnAllDataLoad() {
  // Unlike OnLoad, which runs while later sections are still being read, this comes once the list
  // is filled, so a section can look at the others.
  for (const SectionPtr& section : datas) section->OnAllDataLoad();
}

void GameData::OnDailyResetData() {
  for (const SectionPtr& section : datas) section->OnDailyResetData();
}

// --- Writing ---

void GameData::ResetSaveTime() { m_time = 999999; }

void GameData::OnLateUpdate() {
  if (!isUpdate) return;
  // ResetSaveTime sets the counter far above the interval, so the next call skips the counting and
  // saves.
  if (m_time < kSaveInterval) {
    m_time += engine::Time::DeltaTime();
    return;
  }
  m_time = 0;
  SaveAll(true);
}

void GameData::SaveAll(bool isUpload) {
  if (!isDirty) return;
  engine::List<GameDataEntity*> changed;
  for (const SectionPtr& section : datas) {
    if (section->isDirty()) changed.push_back(section.get());
  }
  // A failed write leaves the flags set, so a later pass tries the same sections again.
  if (!changed.empty() && !Write(changed, WriteMode::Pass)) return;
  isDirty = false;

  // No upload follows when no section changed, when the caller wants a local save only, or while
  // the game's time is not available.
  if (changed.empty() || !isUpload || !game::time()) return;
  saveTime_ = game::time()->ServerTime();
  Core::GameModule::Get<GameDataUploadServer>()->TryUploadData(/*force=*/false, /*verifyLevel=*/true);
}

bool GameData::Write(const engine::List<GameDataEntity*>& sections, WriteMode mode) {
  // After a restore into a running game just another Replace gets through, until LoadGameData
  // clears the flag.
  if ((awaitsRestart_ && mode != WriteMode::Replace) || !NamesAFile(userName_)) return false;

  engine::KeyedStore::Batch batch;
  // Empties the file first, so that no row of the old save survives beside the restored ones.
  if (mode == WriteMode::Replace) batch.RemoveAll();
  // The load has marked whatever it found lost, so a whole pass leaves nothing unaccounted for.
  if (mode == WriteMode::Pass && isLoaded_) batch.AcceptLosses();
  for (GameDataEntity* section : sections) {
    if (section->saveKey().empty()) {
      engine::Log::Error("Data can not be save: name is null:{}", section->TableName());
      continue;
    }
    // Comes before Serialize, so whatever the section updates here is part of the stored text.
    section->OnSave();
    batch.Set(section->saveKey(), section->Serialize());
  }
  if (!engine::KeyedStore::Open(userName_).Commit(batch)) return false;

  // Reached only after the commit succeeded. A section without a save key was skipped above and
  // therefore stays dirty.
  for (GameDataEntity* section : sections) section->_isDirty = section->saveKey().empty();
  return true;
}

void GameData::DeleteData(const std::string& userName) {
  if (userName.empty()) return;
  engine::Log::Error("delete userName : {}", userName);
  // Emptied before the file is deleted, so a later pass finds no sections to write back.
  Instance().datas.clear();
  if (NamesAFile(userName)) std::ignore = engine::KeyedStore::Open(userName).Delete();
}

void GameData::OnApplicationPause(bool pause) {
  // Mobile systems may end a paused app without further notice, so this can be the last chance to
  // save.
  if (pause) SaveAll(true);
}

void GameData::SaveOnApplicationQuit() {
  // Lets the exit work run once per load, as LoadGameData clears the flag again.
  if (std::exchange(isQuit, true)) return;
  for (const SectionPtr& section : datas) {
    if (!section->saveOffline()) continue;
    section->OnOfflineSave();
    // Makes sure that the result of OnOfflineSave is written even if nothing else in the section
    // changed.
    section->SetDirty();
  }
  SaveAll(true);
}

// --- The backup ---

std::string GameData::SaveNetData() const {
  Core::Data::C_UploadDB backup;
  for (const SectionPtr& section : datas) {
    if (!section->isUpload()) continue;
    // Serializes the sections in memory, not the rows in the file, so changes not yet saved are
    // included.
    backup.tables.push_back({section->key(), section->TableName(), section->updateTime, {{section->Serialize()}}});
  }
  return backup.Write({.indented = true});
}

// Tries each kind with a blank section until the table name and the key both match. A kind that is
// not meant for upload is refused even when the backup contains it. Failures are logged and give
// null, so callers can skip one item and go on.
GameData::SectionPtr GameData::Decode(const Core::Data::DBInfo& item) {
  try {
    for (const Kind& kind : Kinds()) {
      const SectionPtr section = kind.create();
      SetOwnKey(*section);
      if (!section->isUpload() || section->TableName() != item.name || section->key() != item.key) continue;
      section->Deserialize(item.data.value().Bytes());
      return section;
    }
    throw std::invalid_argument("no such section is backed up");
  } catch (const std::exception& error) {
    engine::Log::Error("解析数据错误 ：key:  {} tableName:{} {}", item.key, item.name, error.what());
    return nullptr;
  }
}

void GameData::ReplaceData(const Core::Data::DBInfo& item) {
  // An item that cannot be decoded leaves the current section in place.
  if (const SectionPtr section = Decode(item)) ReplaceData(section);
}

// Reads the level without binding or replacing a section. The result is empty when the text is
// unreadable, has no progress, or has one that does not decode.
std::optional<int> GameData::BackupLevel(std::string_view str) {
  Core::Data::C_UploadDB backup;
  if (!backup.Read(str)) return std::nullopt;
  for (const Core::Data::DBInfo& item : backup.tables) {
    if (item.key != kProgressKey) continue;
    const auto progress = std::dynamic_pointer_cast<SerializationGameData>(Decode(item));
    return progress ? std::optional(progress->playerLevel) : std::nullopt;
  }
  return std::nullopt;
}

// Decodes the whole backup before it writes anything, so a text without readable progress leaves
// the save as it was. Other items that fail to decode are left out and do not stop the restore.
bool GameData::RestoreNetData(const std::string& userName, int pid, std::string_view str) {
  engine::OrderedMap<std::string, SectionPtr> restored;
  if (Core::Data::C_UploadDB backup; backup.Read(str)) {
    for (const Core::Data::DBInfo& item : backup.tables) {
      if (const SectionPtr section = Decode(item)) restored.TryAdd(item.key, section);
    }
  }
  const auto progress = std::dynamic_pointer_cast<SerializationGameData>(restored.Get(kProgressKey));
  if (!progress) {
    engine::Log::Error("The backup holds no readable progress; the local save is kept");
    return false;
  }

  // Built from the arguments and the restored level, so it names the account that is restoring. A
  // negative pid is stored as 0.
  const auto owner = engine::MakeShared<::VerifyData>();
  SetOwnKey(*owner);
  owner->userId = userName;
  owner->pid = std::max(pid, 0);
  owner->level = progress->playerLevel;

  engine::List<GameDataEntity*> sections = {owner.get()};
  for (const auto& [key, section] : restored) sections.push_back(section.get());
  // On failure the sections in memory have not been touched yet, so the game goes on with its
  // current save.
  if (!Write(sections, WriteMode::Replace)) return false;
  // The running managers still hold the old lists, and would write them over the restored ones.
  awaitsRestart_ = isLoaded_;

  datas.clear();
  for (const auto& [key, section] : restored) {
    // Bound before AddData, so the section's accessor already returns it while its OnLoad runs.
    Bind(section);
    engine::Guard(key, [&] { AddData(section); });
  }
  AddData(owner);
  return true;
}
