#pragma once

#include <optional>
#include <vector>

#include "engine/storage/Database.h"

namespace server {

// A player's saved game, which the server never looks into.
struct Backup {
  std::string archive;
  int star = 0;      // the player level in it
  int64_t time = 0;  // Unix seconds
  std::string version;
};

// What an account keeps of its password.
struct Account {
  int pid = 0;
  std::string salt;
  int rounds = 0;
  std::string hash;

  // A salt and the hash of `password` under it, for a new account. Slow by design: call it outside any lock.
  static Account Hashed(const std::string& password, int rounds);
  // Whether `password` is this account's. As slow as Hashed.
  bool Matches(const std::string& password) const;
};

// What the server keeps of a login across its restarts. The secret that signs the device's requests is not among it:
// the server derives that from the id under a key of its own, which lives in another file.
struct StoredSession {
  std::string id;
  int pid = 0;
  int64_t opened = 0;   // Unix seconds
  int64_t highest = 0;  // the highest sequence number taken
};

// A key that a login gave a device, by which it logs in again without its password. The server keeps only its digest:
// a long random key needs no slow hash to be safe.
struct DeviceKey {
  int pid = 0;
  int64_t issued = 0;  // Unix seconds
};

// The accounts, their backups and their logins, in one SQLite file. Passwords are kept as salted PBKDF2 hashes.
class PlayerStore {
 public:
  explicit PlayerStore(const std::filesystem::path& file);

  std::optional<Account> FindAccount(const std::string& openId);
  // Adds the account and gives its player id, which follows from the id so that it stays the same when this file is
  // lost; nothing when the id has an account already.
  std::optional<int> AddAccount(const std::string& openId, const Account& account);
  // Keeps a new hash of the same password.
  void ReplacePassword(int pid, const Account& account);
  bool Owns(const std::string& openId, int pid);

  std::optional<Backup> FindBackup(int pid);
  void StoreBackup(int pid, const Backup& backup);

  // Forgets the sessions opened before `opened` and gives the others, oldest first.
  std::vector<StoredSession> Sessions(int64_t openedSince);
  void AddSession(const StoredSession& session);
  void RemoveSession(const std::string& id);
  void NoteSequence(const std::string& id, int64_t highest);

  std::optional<DeviceKey> FindDeviceKey(const std::string& digest);
  void AddDeviceKey(const std::string& digest, const DeviceKey& key);
  void RemoveDeviceKey(const std::string& digest);
  // Forgets the player's keys issued before `issuedSince`, and all but the newest `kept` of the others.
  void TrimDeviceKeys(int pid, int64_t issuedSince, int kept);
  // Forgets every player's keys issued before `issuedSince`.
  void ForgetDeviceKeys(int64_t issuedSince);

 private:
  int FreePlayerId(const std::string& openId);

  engine::Database database_;
};

}  // namespace server
