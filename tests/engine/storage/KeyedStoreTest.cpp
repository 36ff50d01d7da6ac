/*
 * Puts a key-value file through full disks, read-only folders, killed processes and damaged bytes,
 * and checks what can still be read afterwards. Changes are gathered in a batch and committed as a
 * whole; a second store opened on the same path then shows what really reached the disk. The
 * fixture gives each test its own folder and turns each character of a string into one key with a
 * large value. Settings and the folder lock are checked at the end on the same folder.
 */
#include "engine/storage/KeyedStore.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/Content.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Device.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using State = KeyedStore::State;

class KeyedStoreTest : public EngineTest {
 protected:
  // Large enough to fill pages of its own.
  static std::string ValueOf(char key) { return std::string(20'000, key); }

  static KeyedStore::Batch BatchOf(std::string_view keys) {
    KeyedStore::Batch batch;
    for (const char key : keys) batch.Set({key}, ValueOf(key));
    return batch;
  }

  // The store is a temporary that is gone before the read, so the returned bytes are those of a
  // closed file.
  std::string Stored(std::string_view keys) {
    EXPECT_TRUE(KeyedStore(file).Commit(BatchOf(keys)));
    return Content::Read(file);
  }
  void Overwrite(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

  TemporaryFolder folder;
  // The space, percent sign and question mark would change the meaning of the path if it were used
  // unescaped in a URI. The members below and above depend on their order: each is built from the
  // one before.
  fs::path file = folder.Path() / "save %1?.db";
  fs::path damagedCopy = file.string() + ".damaged-1";
};

TEST_F(KeyedStoreTest, KeepsChangesInFilesOnlyTheOwnerCanRead) {
  // The explicit length keeps the zero byte, at which a plain literal would end.
  const std::string binary("\0\xFF'", 3);
  {
    KeyedStore store(file);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(store.Commit(BatchOf("ab")));
    KeyedStore::Batch batch;
    batch.Remove("a");
    batch.Set("b", binary);
    batch.Set("c", "");
    ASSERT_TRUE(store.Commit(batch));
    // The store is still open here, so any side files it keeps next to the main one are checked as
    // well.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
  }
  KeyedStore store(file);
  EXPECT_EQ(store.Read("a").state, State::Missing);
  EXPECT_EQ(store.Read("b").value, binary);
  EXPECT_TRUE(store.Has("c"));

  KeyedStore::Batch replacement;
  // Changes apply in the order they were added: the removal clears b and c, and d, set after it,
  // stays.
  replacement.RemoveAll();
  replacement.Set("d", "1");
  ASSERT_TRUE(store.Commit(replacement));
  EXPECT_THAT(KeyedStore(file).Keys(), testing::ElementsAre("d"));
  ASSERT_TRUE(store.Delete());
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(KeyedStoreTest, AFullDiskStoresNoneOfABatchAndTheNextCommitTriesAgain) {
  // Runs once on a store without keys and once with one. Keys are single characters, so
  // before.size() is also the number of keys.
  for (const std::string_view before : {"", "a"}) {
    KeyedStore store(file);
    ASSERT_TRUE(store.Delete() && store.Commit(BatchOf(before)));
    {
      // Five values of 20,000 bytes make 100,000, too much for this limit. The limit ends with the
      // block, so the same store can then commit the same batch.
      const FullDisk disk(50'000);
      EXPECT_FALSE(store.Commit(BatchOf("bcdef")));
    }
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(store.Keys().size(), before.size());
    EXPECT_EQ(KeyedStore(file).Keys(), store.Keys());
    EXPECT_TRUE(store.Commit(BatchOf("bcdef")));
    EXPECT_EQ(KeyedStore(file).Keys().size(), before.size() + 5);
  }
}

TEST_F(KeyedStoreTest, AReadOnlyFolderIsReadAndWrittenOnceItCanBe) {
  // Permissions do not bind root.
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  // Only the effective user changes, which lets the last line of the test switch back. The folder
  // must change hands first, or the new user couldn't write to it.
  ASSERT_TRUE(user != 0 || (chown(folder.Path().c_str(), kNobody, -1) == 0 && seteuid(kNobody) == 0));
  Stored("a");
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
  KeyedStore store(file);
  EXPECT_TRUE(store.Has("a"));
  EXPECT_FALSE(store.Write("b", "1"));
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(store.Write("b", "1"));
  EXPECT_EQ(seteuid(user), 0);
}

TEST_F(KeyedStoreTest, AKilledWriterLeavesWholeBatches) {
  Stored("ab");
  for (int round = 1; round <= 5; ++round) {
    // The child commits until it is killed. It leaves by _exit if a commit fails, which skips the
    // parent's cleanup that it inherited, and the WIFSIGNALED check then fails.
    const pid_t writer = fork();
    if (writer == 0) {
      KeyedStore store(file);
      for (int pass = 0;; ++pass) {
        KeyedStore::Batch batch;
        // The pass number makes each batch's values differ from the last, so equal x and y prove
        // that both came from the same batch.
        for (const char* key : {"x", "y"}) batch.Set(key, std::to_string(pass) + ValueOf('v'));
        if (!store.Commit(batch)) _exit(1);
      }
    }
    // The wait grows from 15 to 75 ms, so that the kill lands at different points of the writing.
    usleep(round * 15'000);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    const KeyedStore store(file);
    EXPECT_TRUE(store.Read("x").value == store.Read("y").value && store.Has("a"));
    EXPECT_EQ(store.Read("unknown").state, State::Missing);
  }
}

TEST_F(KeyedStoreTest, DamageCostsOnlyWhatItTouchesAndKeepsACopy) {
  const std::string sound = Stored("abcd");
  // A run of 4000 equal bytes can only lie within the value of b, so the damage done there costs
  // no other key.
  const size_t insideB = sound.find(std::string(4000, 'b'));
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"flipped byte", std::string(sound).replace(insideB, 1, "?"), "acd"},
      {"garbled page", std::string(sound).replace(insideB - 4, 4096, 4096, '\xEE'), "acd"},
      {"truncated", sound.substr(0, sound.size() - 10'000), "abc"},
      {"garbled header", std::string(sound).replace(0, 100, 100, '?'), ""},
      {"emptied", "", ""},
  };
  for (const auto& [name, bytes, survivors] : cases) {
    SCOPED_TRACE(name);
    // The cases all expect their copy under the same name, so the previous one has to go first.
    fs::remove(damagedCopy);
    Overwrite(bytes);
    ASSERT_TRUE(KeyedStore(file).Write("new", "1"));
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_TRUE(Content::Read(damagedCopy) == bytes);

    const KeyedStore store(file);
    EXPECT_TRUE(store.Has("new"));
    for (const char key : std::string("abcd")) {
      const bool survives = survivors.find(key) != std::string::npos;
      // A lost key reads as Damaged, not Missing, even after the file has been repaired and
      // reopened. A caller can thus tell lost data from data that was never there, until a batch
      // accepts the losses.
      EXPECT_EQ(store.Read({&key, 1}).state, survives ? State::Found : State::Damaged) << key;
    }
  }

  KeyedStore::Batch batch;
  batch.AcceptLosses();
  ASSERT_TRUE(KeyedStore(file).Commit(batch));
  EXPECT_EQ(KeyedStore(file).Read("a").state, State::Missing);
}

TEST_F(KeyedStoreTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  const std::string sound = Stored("a");
  fs::remove(file);
  // A link to itself can't be opened by any user, root included, so this read fails without
  // relying on permissions.
  fs::create_symlink(file, file);
  KeyedStore store(file);
  EXPECT_EQ(store.Read("a").state, State::Damaged);

  fs::remove(file);
  Overwrite(sound);
  // The store remembers the failed read and refuses to write, even though a readable file is back
  // in place.
  EXPECT_FALSE(store.Write("a", "blank"));
  EXPECT_TRUE(Content::Read(file) == sound);
}

TEST_F(KeyedStoreTest, NamesCannotLeaveTheDataFolder) {
  for (const char* name : {"", "..", "a/b", "a\\b", "/etc"})
    EXPECT_THROW(KeyedStore::Open(name), std::invalid_argument);
}

TEST_F(KeyedStoreTest, SettingsHoldThroughAFailedWriteAndARestart) {
  DataFolder::Set(folder.Path());
  {
    const FullDisk disk(1000);
    // The write fails but the value stays in memory. Saving Volume afterwards brings Language to
    // the disk too, as the check after the restart shows.
    Settings::SetInt("Language", 3);
  }
  EXPECT_EQ(Settings::GetInt("Language"), 3);
  Settings::SetFloat("Volume", 0.35f);
  const std::string id = Device::Id();

  Restart();
  DataFolder::Set(folder.Path());
  EXPECT_EQ(Settings::GetInt("Language"), 3);
  EXPECT_EQ(Settings::GetFloat("Volume"), 0.35f);
  // Volume was stored as a float, so asking for an int gives the fallback.
  EXPECT_EQ(Settings::GetInt("Volume", -1), -1);
  EXPECT_EQ(Device::Id(), id);
}

TEST_F(KeyedStoreTest, AFolderIsLockedToOneHolder) {
  {
    const FolderLock first(folder.Path());
    EXPECT_THROW(FolderLock second(folder.Path()), std::runtime_error);
  }
  EXPECT_NO_THROW(FolderLock again(folder.Path()));
}

}  // namespace
}  // namespace engine
