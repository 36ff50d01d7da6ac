/*
 * Drives the save through its whole life: sections change in memory, SaveAll writes each under its
 * own key in one file per account, Relaunch reads them back, and SaveNetData and RestoreNetData
 * carry them as a text backup. ChangeEverySection and ExpectEveryChange are a pair that the round
 * trips share. The damage tests put seeded mutants into a value, the file, a backup, an account id
 * or the account list, and check what survives. The rest covers the upload gate and the limits of
 * levels and balances.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "data/save/GameDataUploadServer.h"
#include "data/save/SaveTest.h"
#include "data/save/backup/BackupRecords.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "data/save/sections/FuncData.h"
#include "data/save/sections/GuideGameData.h"
#include "data/save/sections/IapSections.h"
#include "data/save/sections/MailData.h"
#include "data/save/sections/SideGameSections.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Content.h"
#include "engine/services/Strings.h"
#include "engine/storage/KeyedStore.h"
#include "engine/storage/Settings.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/boot/TimeInfo.h"
#include "online/login/AccountList.h"
#include "online/net/NetData.h"
#include "support/FullDisk.h"
#include "support/Mutants.h"

namespace {

using Core::Data::C_UploadDB;
using testing::Contains;
using testing::HasSubstr;

// Where the save file keeps the gold and the player level. The damage tests write to this key
// directly and look for it in the errors.
constexpr const char* kProgressKey = "SerializationGameData_";

class SaveStoreTest : public SaveTest {
 protected:
  // Opened by name at each call, since a relaunch closes the file in between.
  static engine::KeyedStore& File() { return engine::KeyedStore::Open(kUser); }

  // A value added here needs its line in ExpectEveryChange. Several are edge cases of the format:
  // quotes and accents, unsorted keys, empty against missing, a 0 inside a list.
  static void ChangeEverySection() {
    Save().SetPlayerLevel(12);
    Save().AddGold(700);
    Save().SetRestaurantTitle("Chez \"小\" Zoé");
    for (const int area : {9, 2, 5}) Save().SetAreaUnlock(area);
    // An empty map, while the street levels stay null: the two must not turn into each other on
    // the way.
    Save().SetResearchLvMap(engine::MakeShared<IntMap>());
    Save().UnlockCustomer(3);
    Save().passportData().SetCondition(1, 5);
    GameData::Any()->SetString(2, "");
    // 0.1 has no exact binary form, so what is stored must be precise enough to give back the same
    // float.
    GameData::Any()->SetFloat(1, 0.1f);
    GameData::NormalData()->SetLastOnlineTime(77);
    GameData::MarketData()->SetMarketBoxData(engine::MakeShared<MarketBoxData>());
    GameData::MonopolyData()->SetBattleStaffSelect({101, 0, 103});
    GameData::IapLimitData()->AddIapId("pack", 1);
    GameData::IapData()->AddBuyCount("pack", 2);
    GameData::ADGiftData()->ObtainReward(4, 1);
    GameData::FuncData()->SetObtain(1);
    GameData::ActivityPropData()->EnableRecord(6);
    GameData::FlagData()->SetFlag(FlagDefine::GoldCat, 3, 1);
    GameData::BoudsData()->AddRewardClaim(1, 2, 3);
    GameData::GuideGameData()->SaveGuide(3, 305, Core::EGuideStepState::Done);
    GameData::MailData()->GMTestRewadMail();
  }

  static void ExpectEveryChange() {
    EXPECT_EQ(Save().GetGold(), 700);
    EXPECT_EQ(Save().GetRestaurantTitle(), "Chez \"小\" Zoé");
    EXPECT_EQ(GameData::Data()->areaUnlock.Keys(), (IntList{9, 2, 5}));
    EXPECT_TRUE(Save().GetResearchLvMap() && Save().GetResearchLvMap()->empty());
    EXPECT_FALSE(Save().GetStreetLevelMap());
    EXPECT_TRUE(Save().IsUnlockCustomer(3));
    EXPECT_EQ(Save().passportData().GetConditionValue(1), 5);
    EXPECT_EQ(GameData::Any()->GetString(2), "");
    EXPECT_EQ(GameData::Any()->GetString(1), std::nullopt);
    EXPECT_EQ(GameData::Any()->GetFloat(1), 0.1f);
    EXPECT_EQ(Save().GetLastOnlineTime(), 77);
    EXPECT_TRUE(GameData::MarketData()->GetMarketBoxData());
    EXPECT_EQ(GameData::MonopolyData()->StaffIds(), (IntList{101, 0, 103}));
    EXPECT_TRUE(GameData::IapLimitData()->iapIds.Contains("pack"));
    EXPECT_EQ(GameData::IapData()->GetHistoryBuyCount("pack"), 2);
    EXPECT_TRUE(GameData::ADGiftData()->IsObtained(4, 1));
    EXPECT_TRUE(GameData::FuncData()->Get(1)->isObtain());
    EXPECT_TRUE(GameData::ActivityPropData()->items.Contains(6));
    EXPECT_TRUE(GameData::FlagData()->IsFlag(FlagDefine::GoldCat, 3));
    // Claim 3 is kept as a bit: 1 << 3 is 8.
    EXPECT_EQ(GameData::BoudsData()->GetClaimValue(1, 2), 8);
    EXPECT_EQ(GameData::GuideGameData()->GetStepState(3, 305), Core::EGuideStepState::Done);
    EXPECT_EQ(GameData::MailData()->GetMailInfo(10000)->its, (IntList{1, 10000, 2, 500}));
    // Set nowhere in ChangeEverySection: VerifyData takes the level over from the progress.
    EXPECT_EQ(GameData::VerifyData()->level, 12);
  }

  // The save file as it is on disk while the game is closed: its log is checkpointed and removed at the close.
  std::string ClosedFileBytes() {
    // Comes with a restart of the game, so changes not saved before the call are lost.
    std::string bytes;
    Relaunch([&] { bytes = engine::Content::Read(File().File()); });
    return bytes;
  }
  // Lays `bytes` down as the whole save file, with no log beside it. For `Relaunch`'s `meanwhile`.
  static void PutFile(const std::string& bytes) {
    const std::filesystem::path file = engine::DataFolder::Path() / (std::string(kUser) + ".db");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // SQLite could replay a log left from the earlier file over the new bytes.
    for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(file.string() + log);
  }

  // Turns a backup of the current save into text again after `edit` has changed it. The edits go
  // by position: tables[0] is AnyData_ and tables[2] the progress.
  static std::string EditedBackup(const std::function<void(C_UploadDB&)>& edit) {
    C_UploadDB backup;
    EXPECT_TRUE(backup.Read(Save().SaveNetData()));
    edit(backup);
    return backup.Write({});
  }
};

TEST_F(SaveStoreTest, EverySectionGoesThroughSaveLoadBackupAndRestoreUnchanged) {
  EXPECT_TRUE(Save().IsFirstLogin());
  ChangeEverySection();
  // Taken before the save and compared as text after each way back, so sections and their entries
  // must come out in a fixed order.
  const std::string backup = Save().SaveNetData();
  Save().SaveAll(false);

  Relaunch();
  EXPECT_FALSE(Save().IsFirstLogin());
  ExpectEveryChange();
  EXPECT_EQ(Save().SaveNetData(), backup);

  Relaunch([&] {
    // The file goes first, so that what is read afterwards can only come from the backup.
    ASSERT_TRUE(File().Delete());
    Save().SetUser(kUser);
    EXPECT_TRUE(Save().RestoreNetData(kUser, 41, backup));
  });
  ExpectEveryChange();
  EXPECT_EQ(Save().SaveNetData(), backup);
  EXPECT_EQ(GameData::VerifyData()->pid, 41);
  // VerifyData stays out of the backup; after the restore its level comes from the progress and
  // its pid from the second argument, 41.
  EXPECT_THAT(backup, testing::Not(HasSubstr("VerifyData")));
  EXPECT_THAT(backup, testing::StartsWith("{\n  \"uId\": null,\n  \"tables\": [\n    {\n      \"key\": \"AnyData_\""));
}

TEST_F(SaveStoreTest, AForcedChangeIsWrittenWithinSixFramesAndAnotherAfterAMinute) {
  Save().AddGold(5);
  // Gold is a forced change and is on disk after these frames. The index set next is not: 50
  // seconds are too short for it, so the relaunch loses it.
  Step(6);
  Save().SetBgmIndex(2);
  RunFor(50);
  Relaunch();
  EXPECT_EQ(Save().GetGold(), 5);
  EXPECT_EQ(Save().GetBgmIndex(), 0);

  Save().SetBgmIndex(2);
  RunFor(62);
  Relaunch();
  EXPECT_EQ(Save().GetBgmIndex(), 2);
}

TEST_F(SaveStoreTest, AFullDiskLeavesTheLastSaveWholeAndTheNextPassTriesAgain) {
  Save().AddGold(5);
  Save().SaveAll(false);
  const std::string lastGood = File().Read(kProgressKey).value;

  Save().AddGold(1);
  // Too long for the 40,000 that the full disk is given, so this save cannot succeed.
  GameData::Any()->SetString(1, std::string(100'000, 'x'));
  {
    const FullDisk full(40'000);
    Save().SaveAll(false);
  }
  EXPECT_FALSE(TakeErrors().empty());
  // The new gold is small, yet it is left out as well, because one pass is written as a whole or
  // not at all.
  EXPECT_EQ(File().Read(kProgressKey).value, lastGood);
  EXPECT_FALSE(File().Has("AnyData_"));

  // Works only if the failed pass has left its sections marked as changed.
  Save().SaveAll(false);
  Relaunch();
  EXPECT_EQ(Save().GetGold(), 6);
  EXPECT_TRUE(GameData::Any()->GetString(1));
}

// Unreadable, missing, or another section's data under the progress's key, with a checksum that fits.
TEST_F(SaveStoreTest, LostProgressSparesTheRestAndIsNeverUploaded) {
  GameData::FlagData()->SetFlag(1, 1, 1);
  Save().SaveAll(false);
  const std::string flags = File().Read("FlagData_").value;
  ASSERT_FALSE(flags.empty());
  // Cut-off text, a value of the wrong type, a bare null, an empty value, a valid section of
  // another kind, and last a key to remove.
  const std::optional<std::string> damages[] = {"{\"gold\": [", "{\"gold\": \"much\"}", "null", "", flags, {}};
  for (const std::optional<std::string>& garbage : damages) {
    SCOPED_TRACE(garbage.value_or("(missing)"));
    Save().SetPlayerLevel(12);
    GameData::FlagData()->SetFlag(1, 1, 1);
    Save().SaveAll(false);
    Relaunch([&] {
      engine::KeyedStore::Batch change;
      garbage ? change.Set(kProgressKey, *garbage) : change.Remove(kProgressKey);
      ASSERT_TRUE(File().Commit(change));
    });

    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(kProgressKey)));
    EXPECT_TRUE(Save().IsProgressLost());
    EXPECT_EQ(Save().GetPlayerLevel(), 1);
    // New progress starts at level 1, but VerifyData's level stays at 0, also after the next
    // restart, when the loss is no longer reported.
    EXPECT_EQ(GameData::VerifyData()->level, 0);
    EXPECT_TRUE(GameData::FlagData()->IsFlag(1, 1));
    Relaunch();
    EXPECT_FALSE(Save().IsProgressLost());
    EXPECT_EQ(GameData::VerifyData()->level, 0);
  }
  EXPECT_TRUE(std::filesystem::exists(File().File().string() + ".damaged-1"));
}

TEST_F(SaveStoreTest, ACutOffFileKeepsWhatIsReadableAndItsLevelOnlyWithItsProgress) {
  ChangeEverySection();
  GameData::Any()->SetString(5, std::string(60'000, 'x'));
  Save().SaveAll(false);
  const std::filesystem::path file = File().File();
  Relaunch([&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); });

  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
  // Where the cut falls decides what is left. Gold of 700 shows that the progress was readable,
  // and then the level must be 12; otherwise it must be 0.
  EXPECT_EQ(GameData::VerifyData()->level, Save().GetGold() == 700 ? 12 : 0);
  Save().AddDiamond(3);
  Save().SaveAll(false);
  Relaunch();
  EXPECT_EQ(Save().GetDiamond(), 3);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveStoreTest, ABackupWithoutReadableProgressChangesNothing) {
  Save().AddGold(9);
  Save().SaveAll(false);
  const std::string texts[] = {
      "",
      "{}",
      "{\"tables\": 3",
      EditedBackup([](C_UploadDB& backup) { backup.tables[2].data = Core::Data::Blob("{\"gold\":"); }),
      EditedBackup([](C_UploadDB& backup) { backup.tables[2].data.reset(); }),
      EditedBackup([](C_UploadDB& backup) { backup.tables[2].key = "VerifyData_"; }),
  };
  for (const std::string& text : texts) EXPECT_FALSE(Save().RestoreNetData(kUser, 1, text)) << text;
  EXPECT_FALSE(Save().IsAwaitingRestart());
  Relaunch();
  EXPECT_EQ(Save().GetGold(), 9);
}

TEST_F(SaveStoreTest, ARestoreDuringPlaySkipsBadEntriesAndHoldsAllWritesUntilTheRestart) {
  ChangeEverySection();
  const std::string backup = EditedBackup([](C_UploadDB& edited) {
    // One entry of an unknown class, and one for a section that backups do not carry. Each is
    // skipped with an error, which makes the two expected below.
    edited.tables[0].name = "NoSuchClass";
    edited.tables.push_back({"VerifyData_", "VerifyData", 0, {{"{\"level\": 99}"}}});
  });
  ASSERT_TRUE(Save().RestoreNetData(kUser, 1, backup));
  EXPECT_EQ(TakeErrors().Count(), 2);
  // A forced change, normally on disk within six frames. Twelve pass here, and the restored 700
  // must still not be overwritten from memory.
  Save().AddGold(1);
  Step(12);

  Relaunch();
  EXPECT_EQ(Save().GetGold(), 700);
  EXPECT_EQ(GameData::VerifyData()->level, 12);
  // AnyData was in the skipped entry, so it comes back empty instead of keeping what the device
  // had.
  EXPECT_TRUE(GameData::Any()->items.empty());
}

// Whatever a damaged value holds, its section is read or starts afresh with a word in the log and a copy of the file;
// the other sections keep their values and the balances stay above zero.
TEST_F(SaveStoreTest, SeededDamageToTheProgressIsReadOrRefusedAndSparesTheRest) {
  KeepTheSaveInMemory();
  ChangeEverySection();
  Save().SaveAll(false);
  const std::string progress = File().Read(kProgressKey).value;
  // Every case starts from the same file, whatever the case before it wrote.
  const std::string pristine = ClosedFileBytes();
  int refused = 0;
  for (const std::string& mutant : Mutants(progress, 300)) {
    Relaunch([&] {
      // The file has to be in place before File() opens it; only then can the mutant replace the
      // one value.
      PutFile(pristine);
      ASSERT_TRUE(File().Write(kProgressKey, mutant));
    });
    const engine::List<std::string> errors = TakeErrors();
    // Counts mutants, not errors: a bool adds at most 1.
    refused += !errors.empty();
    EXPECT_TRUE(errors.empty() || errors.Any([](const std::string& error) {
      return error.find(kProgressKey) != error.npos;
    })) << mutant;
    EXPECT_TRUE(GameData::FlagData()->IsFlag(FlagDefine::GoldCat, 3));
    EXPECT_GE(Save().GetGold(), 0);
    EXPECT_GE(Save().GetDiamond(), 0);
  }
  // Both ways are taken: some damage still reads, some is refused.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, 300);
  EXPECT_TRUE(std::filesystem::exists(File().File().string() + ".damaged-1"));
}

// The same for every other section: the damage stays in its own section, and the progress is never touched.
TEST_F(SaveStoreTest, SeededDamageToEverySectionStaysInThatSection) {
  KeepTheSaveInMemory();
  ChangeEverySection();
  Save().SaveAll(false);
  std::vector<std::string> keys = File().Keys();
  // The progress is the witness here: its gold and title must hold whatever happens to the other
  // sections.
  std::erase(keys, kProgressKey);
  // Guards against a loop over too few keys, which would pass without testing much.
  ASSERT_GE(keys.size(), 14u);
  for (const std::string& key : keys) {
    const std::string stored = File().Read(key).value;
    // The key seeds the damage, so sections are not all hit in the same way. std::hash may differ
    // between standard libraries, and the mutants with it.
    for (const std::string& mutant : Mutants(stored, 20, std::hash<std::string>{}(key))) {
      Relaunch([&] { ASSERT_TRUE(File().Write(key, mutant)); });
      const engine::List<std::string> errors = TakeErrors();
      EXPECT_TRUE(errors.empty() || errors.Any([&](const std::string& error) { return error.find(key) != error.npos; }))
          << key << ": " << mutant;
      EXPECT_EQ(Save().GetGold(), 700) << key << ": " << mutant;
      EXPECT_EQ(Save().GetRestaurantTitle(), "Chez \"小\" Zoé") << key;
      EXPECT_GE(Save().GetDiamond(), 0);
      // Puts the section right again, or the final check would meet this mutant's damage.
      Relaunch([&] { ASSERT_TRUE(File().Write(key, stored)); });
    }
  }
  TakeErrors();
  ExpectEveryChange();
}

TEST_F(SaveStoreTest, SeededDamageToTheFileKeepsWhatIsReadableAndTheGameWritesAgain) {
  KeepTheSaveInMemory();
  ChangeEverySection();
  Save().SaveAll(false);
  int noticed = 0;
  for (const std::string& mutant : Mutants(ClosedFileBytes(), 300)) {
    Relaunch([&] { PutFile(mutant); });
    if (TakeErrors().empty()) {
      // Damage that nothing noticed has lost nothing.
      EXPECT_EQ(Save().GetGold(), 700);
      EXPECT_EQ(Save().GetRestaurantTitle(), "Chez \"小\" Zoé");
      EXPECT_TRUE(GameData::FlagData()->IsFlag(FlagDefine::GoldCat, 3));
    } else {
      ++noticed;
    }
    // Noticed or not, the damage must be over after one save: the next start keeps the new balance
    // and logs nothing.
    Save().AddDiamond(1);
    Save().SaveAll(false);
    // Read back rather than assumed, as damage may have changed the balance it started from.
    const int diamonds = Save().GetDiamond();
    Relaunch();
    EXPECT_EQ(Save().GetDiamond(), diamonds);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  EXPECT_GT(noticed, 0);
  EXPECT_LT(noticed, 300);
}

// A damaged backup is restored whole or not at all; the save on the device stays as it was.
TEST_F(SaveStoreTest, SeededDamageToABackupRestoresItOrChangesNothing) {
  KeepTheSaveInMemory();
  ChangeEverySection();
  Save().SaveAll(false);
  const std::string backup = Save().SaveNetData();
  int restored = 0;
  for (const std::string& mutant : Mutants(backup, 240)) {
    if (Save().RestoreNetData(kUser, 1, mutant)) {
      ++restored;
      // An accepted mutant may carry other values, such as another amount of gold. The intact
      // backup on top brings back the 700 checked below; after a refused mutant, the save on the
      // device must still hold it.
      ASSERT_TRUE(Save().RestoreNetData(kUser, 1, backup));
    }
    TakeErrors();
    Relaunch();
    EXPECT_EQ(Save().GetGold(), 700) << mutant;
    EXPECT_EQ(Save().GetRestaurantTitle(), "Chez \"小\" Zoé");
  }
  EXPECT_GT(restored, 0);
  EXPECT_LT(restored, 240);
}

TEST_F(SaveStoreTest, AnAccountIdCannotLeaveTheDataFolder) {
  EXPECT_FALSE(GameData::LoadData<VerifyData>("../other", {})->IsHaveData());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("../other")));
}

TEST_F(SaveStoreTest, AnAccountIdCannotNameOneOfTheGamesOwnFiles) {
  const std::filesystem::path serverFile = engine::DataFolder::Path() / "server.db";
  std::ofstream(serverFile) << "the built-in server's accounts";
  // The first three collide with files of the game, one of them only if case is ignored. The other
  // two exceed the longest id, 64 characters, which is accepted below.
  for (const std::string& id : {std::string("server"), std::string("Settings"), std::string("accounts"),
                                std::string(65, 'a'), std::string(5000, 'a')}) {
    EXPECT_FALSE(GameData::NamesASave(id)) << id.substr(0, 20);
    GameData::Instance().SetUser(id);
    EXPECT_FALSE(GameData::LoadData<VerifyData>(id, {})->IsHaveData());
    GameData::Instance().SaveAll(false);
  }
  EXPECT_EQ(engine::Content::Read(serverFile), "the built-in server's accounts");
  // server.db is still alone in the folder: a refused id leaves neither a save nor a log file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine::DataFolder::Path()), {}), 1);
  EXPECT_TRUE(GameData::NamesASave("3f2a9c0d1e4b5a6"));
  EXPECT_TRUE(GameData::NamesASave(std::string(64, 'a')));
}

// Whatever an account id holds, its save is a file of its own in the data folder, or none is opened at all; the
// game's own files and whatever lies beside the data folder are never touched.
TEST_F(SaveStoreTest, SeededAccountIdsNameASaveOfTheirOwnOrNone) {
  // The data folder lies one level down, so a file written through ../ lands where the walk below
  // finds it.
  const engine::TemporaryFolder outer;
  const std::filesystem::path data = outer.Path() / "data";
  std::filesystem::create_directories(data);
  engine::DataFolder::Set(data);
  const std::vector<std::string> own = {"server.db", "settings.db", "accounts.db"};
  for (const std::string& file : own) std::ofstream(data / file) << "the game's own " << file;
  std::ofstream(outer.Path() / "beside.db") << "beside the data folder";

  std::set<std::string> saves;
  int named = 0;
  // An ordinary id, one that matches a game file but for its case, and one that leads out of the
  // folder.
  for (const std::string& seed : {std::string("3f2a9c0d1e4b5a6"), std::string("Server"), std::string("../settings")}) {
    for (const std::string& id : Mutants(seed, 100, std::hash<std::string>{}(seed))) {
      const bool namesASave = GameData::NamesASave(id);
      GameData::Instance().SetUser(id);
      std::ignore = GameData::LoadData<VerifyData>(id, {});
      Save().AddGold(1);
      Save().SaveAll(false);
      TakeErrors();
      // Only ids that name a save are noted, so a file made for a refused id fails the walk below.
      if (namesASave) {
        ++named;
        saves.insert(id + ".db");
        EXPECT_TRUE(std::filesystem::exists(data / (id + ".db"))) << id;
      }
    }
  }
  EXPECT_GT(named, 0);
  for (const std::string& file : own) EXPECT_EQ(engine::Content::Read(data / file), "the game's own " + file);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(outer.Path())) {
    const std::filesystem::path relative = entry.path().lexically_relative(outer.Path());
    if (relative == "data" || relative == "beside.db") continue;
    // Directly in the data folder: an id with a separator in it must not make folders.
    ASSERT_EQ(relative.parent_path(), "data") << relative;
    std::string name = relative.filename().string();
    // The store's log files count as part of the database they belong to.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (name.ends_with(suffix)) name.resize(name.size() - std::string_view(suffix).size());
    }
    EXPECT_TRUE(saves.contains(name) || std::ranges::count(own, name)) << name;
  }
  EXPECT_EQ(engine::Content::Read(outer.Path() / "beside.db"), "beside the data folder");
}

TEST_F(SaveStoreTest, TheAccountListLeavesOutIdsThatCannotNameASave) {
  // The first id would name the built-in server's file; only the second may stay.
  ASSERT_TRUE(engine::KeyedStore::Open("accounts")
                  .Write("__key_AccountList", R"({"accountList":[{"id":"server","uId":"","password":"x"},)"
                                              R"({"id":"3f2a9c0d1e4b5a6","uId":"","password":"y"}]})"));
  const AccountList list = AccountList::Load();
  ASSERT_EQ(list.accountList.size(), 1u);
  EXPECT_EQ(list.accountList[0]->id, "3f2a9c0d1e4b5a6");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot name a save")));
}

// Whatever the damage to the stored list, it loads; an account it names names a save, and a list that cannot be read
// is made anew with the save on the device.
TEST_F(SaveStoreTest, SeededDamageToTheAccountListLeavesNoSaveBehind) {
  Save().AddGold(1);
  Save().SaveAll(false);
  AccountList list;
  // An account whose save is on the device, so that a list made anew has something to find.
  list.AddGuest(kUser, "pw");
  list.Save();
  engine::KeyedStore& accounts = engine::KeyedStore::Open("accounts");
  const std::string stored = accounts.Read("__key_AccountList").value;
  ASSERT_FALSE(stored.empty());
  int rebuilt = 0;
  for (const std::string& mutant : Mutants(stored, 300)) {
    ASSERT_TRUE(accounts.Write("__key_AccountList", mutant));
    const AccountList loaded = AccountList::Load();
    for (const auto& account : loaded.accountList) EXPECT_TRUE(GameData::NamesASave(account->id)) << mutant;
    // This word in the log tells a list made anew from one that could be read.
    const bool isRebuilt =
        TakeErrors().Any([](const std::string& error) { return error.find("damaged") != error.npos; });
    if (isRebuilt) {
      ++rebuilt;
      EXPECT_TRUE(loaded.GetAccount(kUser)) << mutant;
    }
  }
  EXPECT_GT(rebuilt, 0);
}

TEST_F(SaveStoreTest, TheUploadGateWantsAConnectionTheHigherLevelAndFiveMinutes) {
  const auto gate = Core::GameModule::Get<GameDataUploadServer>();
  Core::GameModule::Init(*Spawn("<Node><Core.TimeInfo/></Node>"));
  game::time()->SetServerTime(1'800'000'000);
  Save().SetPlayerLevel(11);
  Save().SaveAll(true);
  const int64_t saved = Save().saveTime();
  ASSERT_GT(saved, 0);
  // No connection: refused although the last upload, 0, is far back.
  EXPECT_FALSE(gate->CheckSave(0, false));

  NetData::Instance().Connected = true;
  // 299 seconds are one short of five minutes, and 300 are enough.
  EXPECT_FALSE(gate->CheckSave(saved - 299, false));
  EXPECT_TRUE(gate->CheckSave(saved - 300, false));
  // Above the player's 11, so the local save is the lower one. The second argument overrides this.
  NetData::Instance().ServerStarLevel = 12;
  EXPECT_FALSE(gate->CheckSave(0, false));
  EXPECT_TRUE(gate->CheckSave(0, true));
}

// Past 2038-01-19 the server's seconds no longer fit 32 bits, and the backups go on.
TEST_F(SaveStoreTest, TheUploadGateCountsPastTheThirtyTwoBitSeconds) {
  const auto gate = Core::GameModule::Get<GameDataUploadServer>();
  Core::GameModule::Init(*Spawn("<Node><Core.TimeInfo/></Node>"));
  // 4294967296 is past unsigned 32 bits as well; cut to 32 bits it would be 0.
  constexpr int64_t kAfter2038 = int64_t{1} << 32;
  game::time()->SetServerTime(kAfter2038);
  Save().SetPlayerLevel(2);
  Save().SaveAll(true);
  EXPECT_GE(Save().saveTime(), kAfter2038);
  NetData::Instance().Connected = true;
  EXPECT_TRUE(gate->CheckSave(kAfter2038 - 300, false));
  gate->UpdateUploadTime();
  // Stored as text and parsed to 64 bits, since a 32-bit int could not hold it.
  const int64_t uploaded = engine::ParseLong(engine::Settings::GetString("key_last_upload_time")).value_or(0);
  EXPECT_GE(uploaded, kAfter2038);
  EXPECT_FALSE(gate->CheckSave(uploaded, false));
}

TEST_F(SaveStoreTest, APlayerLevelOutsideTheTableIsClampedOnLoadAndLogged) {
  // 30 is the last level of the table and loads without an error; values beyond either end are
  // pulled to 30 or 1, with one error each.
  for (const auto& [stored, loaded] : {std::pair{99'999'999, 30}, {-999'999, 1}, {0, 1}, {31, 30}, {30, 30}}) {
    // Straight into the field, past the setter, so SetDirty has to announce the change to SaveAll.
    GameData::Data()->playerLevel = stored;
    GameData::Data()->SetDirty();
    Save().SaveAll(false);
    Relaunch();
    EXPECT_EQ(Save().GetPlayerLevel(), loaded) << stored;
    if (stored != loaded) {
      EXPECT_EQ(GameData::VerifyData()->level, loaded) << stored;
    }
    EXPECT_EQ(TakeErrors().Count(), stored == loaded ? 0 : 1) << stored;
  }
}

TEST_F(SaveStoreTest, BalancesStopAtBothEnds) {
  // Two below the top, so adding 5 must stop at the top and not run over.
  Save().AddGold(GameData::goldMaximum - 2);
  Save().AddGold(5);
  EXPECT_EQ(Save().GetGold(), GameData::goldMaximum);
  Save().AddDiamond(3);
  // The lowest int has no positive counterpart, so a check that negates the amount would overflow.
  Save().AddDiamond(std::numeric_limits<int>::min());
  EXPECT_EQ(Save().GetDiamond(), 0);
  // A negative balance written straight into the field reads as 0, so the getter has a floor of
  // its own.
  GameData::Data()->diamond = -5;
  EXPECT_EQ(Save().GetDiamond(), 0);
}

TEST_F(SaveStoreTest, TheLoginCountStopsAtItsTop) {
  // One short of the top: the second login would overflow the int.
  GameData::Data()->loginCount = std::numeric_limits<int>::max() - 1;
  Save().SetLoginCount();
  Save().SetLoginCount();
  EXPECT_EQ(Save().GetLoginCount(), std::numeric_limits<int>::max());
}

}  // namespace
