/*
 * Keeps a whole table of values in memory and mirrors it to an SQLite file. Reads are answered
 * from contents_ alone. Commit works out the new contents, writes them through Update or Rebuild,
 * and only then replaces contents_, so a failed write leaves memory as it was. Update changes the
 * existing file in place, while Rebuild writes a complete new one when the old is missing, damaged
 * or to be rewritten. The flags set while loading or after a failed commit decide between the two,
 * or forbid writing altogether.
 */
#include "engine/storage/KeyedStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/Crypto.h"
#include "engine/services/DataFolder.h"
#include "engine/storage/Database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLog = "-wal";
constexpr const char* kLogIndex = "-shm";

// The UNIQUE key is what ON CONFLICT in kStoreRow relies on. The implicit rowid gives LoadRows an
// order to scan in.
constexpr std::string_view kCreateTable =
    "CREATE TABLE entries (key TEXT NOT NULL UNIQUE, checksum TEXT NOT NULL, value TEXT NOT NULL)";
constexpr std::string_view kStoreRow =
    "INSERT INTO entries VALUES (?, ?, ?) "
    "ON CONFLICT (key) DO UPDATE SET checksum = excluded.checksum, value = excluded.value";
constexpr std::string_view kSelectNextRow =
    "SELECT rowid, key, checksum, value FROM entries WHERE rowid > ? ORDER BY rowid LIMIT 1";

// A map never moves its elements, so references returned by Open stay valid while more stores are
// opened.
struct OpenStores {
  std::map<fs::path, KeyedStore> byFile;
};

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

// The NUL keeps key and value apart: "ab" with "c" would otherwise hash like "a" with "bc".
// Including the key also exposes a value that has ended up under another one. Any change to this
// formula makes every row already stored count as damaged.
std::string Checksum(const std::string& key, const std::string& value) {
  constexpr size_t kBytesKept = 8;
  return Crypto::ToHex(Crypto::Sha256(key + '\0' + value).substr(0, kBytesKept));
}

// The main file goes last, so a removal cut short never leaves a log without its file.
void RemoveWithLog(const fs::path& file) {
  for (const char* suffix : {kLog, kLogIndex, ""}) fs::remove(WithSuffix(file, suffix));
}

// Leaves no half copy behind on a full disk.
void CopyWhole(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, error)) return;
  fs::remove(to);
  throw fs::filesystem_error("Cannot copy", from, to, error);
}

// The file's user version is 1 while lost rows are unaccounted for.
void StoreLossMark(Database& database, bool hasLostRows) {
  database.Run(hasLostRows ? "PRAGMA user_version = 1" : "PRAGMA user_version = 0");
}

// Covers what reading the rows does not, such as the index on the keys. The argument 1 stops the
// check at the first problem. Errors other than damage pass through, since they say nothing about
// the contents.
bool IsSound(Database& database) {
  try {
    Statement check = database.Query("PRAGMA integrity_check(1)");
    return check.Step() && check.Text(0) == "ok";
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw;
    return false;
  }
}

}  // namespace

bool KeyedStore::IsPlainName(std::string_view name) {
  // The byte is taken as unsigned because a signed one would make the non-ASCII bytes of UTF-8
  // look like control characters.
  return !name.empty() && name.find("..") == std::string_view::npos &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

KeyedStore& KeyedStore::Open(std::string_view name) {
  if (!IsPlainName(name)) throw std::invalid_argument(fmt::format("\"{}\" cannot name a store", name));
  const fs::path file = DataFolder::Path() / fmt::format("{}.db", name);
  return PerRun<OpenStores>().byFile.try_emplace(file, file).first->second;
}

KeyedStore::KeyedStore(fs::path file) : file_(std::move(file)) {
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Error("Cannot read {}, so it will be left as it is: {}", file_.string(), error.what());
    // Absent keys now read as Damaged rather than Missing, and Commit and Rewrite refuse to touch
    // the file until Delete succeeds. Values loaded before the failure stay readable.
    isUnreadable_ = contents_.hasLostRows = true;
  }
}

// Defined here because destroying database_ needs the full Database type, which the header only
// declares.
KeyedStore::~KeyedStore() = default;

void KeyedStore::Load() {
  if (!fs::exists(file_)) {
    needsRebuild_ = true;
    return;
  }
  // Neither way of reading changes the file, so a damaged one is copied as it was found.
  const bool hasLog = fs::exists(WithSuffix(file_, kLog));
  // With a log present, the newest commits may exist only there, and a snapshot would miss them.
  Database database(file_, hasLog ? Database::Access::ReadOnly : Database::Access::Snapshot);
  // Lets SQLite read a file that is shorter than its header says.
  database.Run("PRAGMA writable_schema = ON");
  const bool areRowsIntact = LoadRows(database);
  database.Run("PRAGMA writable_schema = OFF");

  if (areRowsIntact && IsSound(database)) {
    // Losses found in an earlier run are still marked in a file that has since been rebuilt and is
    // now sound.
    Statement mark = database.Query("PRAGMA user_version");
    contents_.hasLostRows = mark.Step() && mark.Integer(0) != 0;
    return;
  }
  Log::Error("{} is damaged; {} of its values could be read", file_.string(), contents_.values.size());
  // Set before the copy is attempted, so that if copying fails, Rebuild tries again before it
  // replaces the file.
  isDamaged_ = needsRebuild_ = contents_.hasLostRows = true;
  KeepDamagedCopy();
}

// Rows are fetched one at a time, so that a bad page costs only the rows on it.
bool KeyedStore::LoadRows(Database& database) {
  // Bounds the scan when every query fails, as in a file without the table. Rows beyond the last
  // failure counted are given up.
  constexpr int kMaxFailures = 1000;
  int failures = 0;
  for (int64_t after = 0; failures < kMaxFailures && after < std::numeric_limits<int64_t>::max();) {
    try {
      Statement row = database.Query(kSelectNextRow, after);
      if (!row.Step()) break;
      const std::string key = row.Text(1), value = row.Text(3);
      const bool isIntact = row.Text(2) == Checksum(key, value);
      if (isIntact) contents_.values[key] = value;
      if (!isIntact || row.Integer(0) <= after) ++failures;
      // Always advances by at least 1, even if a damaged page yields a rowid that is too low:
      // after 7, a row numbered 5 moves the scan to 8. The loop condition keeps the addition from
      // overflowing.
      after = std::max(after + 1, row.Integer(0));
    } catch (const DatabaseError& error) {
      if (!error.IsDamage()) throw;
      ++failures;
      ++after;
    }
  }
  return failures == 0;
}

bool KeyedStore::Has(std::string_view key) const { return contents_.values.contains(key); }

KeyedStore::Entry KeyedStore::Read(std::string_view key) const {
  const auto found = contents_.values.find(key);
  if (found != contents_.values.end()) return {State::Found, found->second};
  return {contents_.hasLostRows ? State::Damaged : State::Missing};
}

std::vector<std::string> KeyedStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : contents_.values) keys.push_back(key);
  return keys;
}

bool KeyedStore::Commit(const Batch& batch) {
  // An empty batch succeeds even for an unreadable store, and creates no file.
  if (batch.IsEmpty()) return true;
  try {
    if (isUnreadable_) throw std::runtime_error("it could not be read when it was opened");
    Contents result = ContentsAfter(batch);
    // A file that vanished under an open connection would swallow every write.
    if (needsRebuild_ || !fs::exists(file_)) {
      Rebuild(result);
    } else {
      Update(batch, result);
    }
    contents_ = std::move(result);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot write {}: {}", file_.string(), error.what());
    const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
    // Damage found while writing sends the next commit to Rebuild, which works from the values
    // still in memory.
    if (databaseError && databaseError->IsDamage()) isDamaged_ = needsRebuild_ = true;
    database_.reset();
    return false;
  }
}

bool KeyedStore::Rewrite() {
  try {
    if (isUnreadable_) throw std::runtime_error("it could not be read when it was opened");
    Rebuild(contents_);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot write {} afresh: {}", file_.string(), error.what());
    database_.reset();
    return false;
  }
}

bool KeyedStore::Write(std::string key, std::string value) {
  Batch batch;
  batch.Set(std::move(key), std::move(value));
  return Commit(batch);
}

// Must apply a batch as Update does, with removal of everything first and single changes after it,
// or memory and file would drift apart.
KeyedStore::Contents KeyedStore::ContentsAfter(const Batch& batch) const {
  Contents result = batch.removesAll_ ? Contents() : contents_;
  if (batch.acceptsLosses_) result.hasLostRows = false;
  for (const auto& [key, value] : batch.changes_) {
    if (value) {
      result.values[key] = *value;
    } else {
      result.values.erase(key);
    }
  }
  return result;
}

void KeyedStore::Update(const Batch& batch, const Contents& result) {
  if (!database_) database_ = std::make_unique<Database>(file_);
  database_->Transaction([&] {
    if (batch.removesAll_) database_->Run("DELETE FROM entries");
    for (const auto& [key, value] : batch.changes_) {
      if (value) {
        database_->Run(kStoreRow, key, Checksum(key, *value), *value);
      } else {
        database_->Run("DELETE FROM entries WHERE key = ?", key);
      }
    }
    // Written in the same transaction as the rows, so the mark and the rows cannot disagree.
    if (result.hasLostRows != contents_.hasLostRows) StoreLossMark(*database_, result.hasLostRows);
  });
}

// The new file takes its place only once it is complete, so a file without a table is always a damaged one.
void KeyedStore::Rebuild(const Contents& contents) {
  database_.reset();
  if (isDamaged_ && fs::exists(file_)) {
    KeepDamagedCopy();
    // KeepDamagedCopy logs its failures instead of throwing, so the flag is the only sign that the
    // copy exists.
    if (!isCopyKept_) throw std::runtime_error("the damaged file must be copied first");
  }
  const fs::path draft = WithSuffix(file_, ".new");
  // A draft left by an interrupted attempt already has the table, and CREATE TABLE would fail on
  // it.
  RemoveWithLog(draft);
  {
    Database database(draft);
    database.Transaction([&] {
      database.Run(kCreateTable);
      // These rows come from memory, so nothing is read from the old file here.
      for (const auto& [key, value] : contents.values) database.Run(kStoreRow, key, Checksum(key, value), value);
      StoreLossMark(database, contents.hasLostRows);
    });
    // Closing would empty the log too, but could not report a full disk.
    database.Run("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  // The old log must be gone before the new file takes the name, or SQLite could apply its pages
  // to the wrong database.
  fs::remove(WithSuffix(file_, kLog));
  fs::remove(WithSuffix(file_, kLogIndex));
  fs::rename(draft, file_);
  isDamaged_ = needsRebuild_ = false;
}

bool KeyedStore::Delete() {
  database_.reset();
  try {
    RemoveWithLog(file_);
  } catch (const fs::filesystem_error& error) {
    Log::Error("Cannot delete {}: {}", file_.string(), error.code().message());
    return false;
  }
  contents_ = {};
  // This is the one way out of the unreadable state. isCopyKept_ stays set, so one store object
  // still makes at most one copy.
  isUnreadable_ = isDamaged_ = false;
  needsRebuild_ = true;
  return true;
}

void KeyedStore::KeepDamagedCopy() {
  if (isCopyKept_) return;
  database_.reset();
  try {
    fs::path copy;
    // Takes the first free number: if ".damaged-1" exists, the copy becomes ".damaged-2". The test
    // for an empty path lets the first round run.
    for (int number = 1; copy.empty() || fs::exists(copy); ++number) {
      copy = WithSuffix(file_, fmt::format(".damaged-{}", number));
    }
    // The index is left out because SQLite can rebuild it from the log.
    for (const char* suffix : {"", kLog}) {
      if (fs::exists(WithSuffix(file_, suffix))) CopyWhole(WithSuffix(file_, suffix), WithSuffix(copy, suffix));
    }
    isCopyKept_ = true;
  } catch (const fs::filesystem_error& error) {
    Log::Error("Cannot keep a copy of {}: {}", file_.string(), error.code().message());
  }
}

void KeyedStore::Batch::RemoveAll() {
  changes_.clear();
  // Accepting the losses also makes IsEmpty false, so a batch with nothing but RemoveAll is still
  // committed.
  removesAll_ = acceptsLosses_ = true;
}

}  // namespace engine
