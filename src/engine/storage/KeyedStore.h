#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Database;

// A file of values by key, behind saves, accounts and settings. Each value carries a checksum, and each Commit is
// one transaction. The file is read once, when the store opens, and created by the first Commit.
//
// Nothing here throws for a bad file or disk. A damaged file is copied to "<file>.damaged-N" and whatever can still
// be read from it is kept. A file that cannot be read at all, as for want of permission, is never written over.
class KeyedStore {
 public:
  enum class State {
    Found,
    Missing,
    // The file has lost rows to damage, and this key may have been among them.
    Damaged,
  };
  struct Entry {
    State state = State::Missing;
    std::string value;
    explicit operator bool() const { return state == State::Found; }
  };

  // The changes of one transaction.
  class Batch {
   public:
    void Set(std::string key, std::string value) { changes_[std::move(key)] = std::move(value); }
    void Remove(std::string key) { changes_[std::move(key)].reset(); }
    // Drops everything stored so far, damage included, so that only what is set afterwards remains.
    void RemoveAll();
    // Says that the owner has dealt with the rows lost to damage: absent keys read as Missing again. Until then they
    // read as Damaged, also after a restart.
    void AcceptLosses() { acceptsLosses_ = true; }
    bool IsEmpty() const { return changes_.empty() && !acceptsLosses_; }

   private:
    friend class KeyedStore;
    std::map<std::string, std::optional<std::string>, std::less<>> changes_;
    bool removesAll_ = false;
    bool acceptsLosses_ = false;
  };

  // Not empty, and without a path separator, ".." or a control character.
  static bool IsPlainName(std::string_view name);
  // The run's one store for "<name>.db" in the data folder. Throws std::invalid_argument unless the name is plain.
  static KeyedStore& Open(std::string_view name);

  // Only one store at a time may use a file; Open sees to that.
  explicit KeyedStore(std::filesystem::path file);
  ~KeyedStore();

  const std::filesystem::path& File() const { return file_; }
  // True for a key with a readable value.
  bool Has(std::string_view key) const;
  Entry Read(std::string_view key) const;
  std::vector<std::string> Keys() const;

  // Stores the whole batch and returns true, or logs an error, stores none of it and returns false. A later call
  // tries afresh.
  [[nodiscard]] bool Commit(const Batch& batch);
  [[nodiscard]] bool Write(std::string key, std::string value);
  // Writes what the store holds into a fresh file that takes the old one's place, so that no value overwritten or
  // removed before lingers on disk. Logs an error and returns false when that fails; the old file then stays.
  [[nodiscard]] bool Rewrite();
  // Empties the store and removes its file; copies of damaged files stay.
  [[nodiscard]] bool Delete();

  // Copies the file aside, once in a store's life. For an owner that finds a value intact but cannot decode it.
  void KeepDamagedCopy();

 private:
  struct Contents {
    std::map<std::string, std::string, std::less<>> values;
    bool hasLostRows = false;
  };

  void Load();
  // True when every row was intact.
  bool LoadRows(Database& database);
  Contents ContentsAfter(const Batch& batch) const;
  void Update(const Batch& batch, const Contents& result);
  void Rebuild(const Contents& contents);

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  Contents contents_;
  bool isUnreadable_ = false;
  bool needsRebuild_ = false;  // the file is missing or damaged, so the next commit writes a new one
  bool isDamaged_ = false;
  bool isCopyKept_ = false;
};

}  // namespace engine
