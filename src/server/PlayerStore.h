#pragma once

#include <optional>

#include "engine/storage/Database.h"

namespace server {

// A player's saved game, which the server never looks into.
struct Backup {
  std::string archive;
  int star = 0;      // the player level in it
  int64_t time = 0;  // Unix seconds
  std::string version;
};

// The accounts and their backups, in one SQLite file. Passwords are kept as salted PBKDF2 hashes.
class PlayerStore {
 public:
  PlayerStore(const std::filesystem::path& file, int passwordRounds);

  // The account's player id, or nothing for a wrong password. An unknown id becomes a new account, whose player id
  // follows from the id, so that it stays the same when this file is lost.
  std::optional<int> Admit(const std::string& openId, const std::string& password);
  bool Owns(const std::string& openId, int pid);

  std::optional<Backup> FindBackup(int pid);
  void StoreBackup(int pid, const Backup& backup);

 private:
  int FreePlayerId(const std::string& openId);

  engine::Database database_;
  int passwordRounds_;
};

}  // namespace server
