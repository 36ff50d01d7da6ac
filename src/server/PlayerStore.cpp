/*
 * Keeps accounts, backups, sessions and device keys in four tables of one SQLite file, with values
 * bound to the statements rather than written into them. The hashing of passwords belongs to
 * Account and does not touch the database, so a caller can look an account up, hash without
 * holding a lock, and come back to store the result. The store takes no lock itself, and some
 * methods run several statements in a row, so its callers must take turns.
 */
#include "server/PlayerStore.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/services/Crypto.h"
#include "server/Pbkdf2.h"

namespace server {
namespace {

namespace Crypto = engine::Crypto;

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// Player ids start out between 100,000,000 and 999,999,999, nine digits that fit an int.
constexpr int kFirstPlayerId = 100'000'000;
constexpr int kPlayerIdRange = 900'000'000;

// The salt goes in as its hexadecimal text, not as the bytes behind it. Stored hashes depend on
// this, so changing it would lock every account out.
std::string HashPassword(const std::string& password, const std::string& salt, int rounds) {
  return Crypto::ToHex(Pbkdf2HmacSha256(password, salt, rounds, kHashBytes));
}

}  // namespace

Account Account::Hashed(const std::string& password, int rounds) {
  // The rounds are kept beside the hash so that Matches can repeat the same work. The player id
  // stays 0, as only AddAccount chooses one.
  Account account{.salt = Crypto::ToHex(Crypto::SecureRandomBytes(kSaltBytes)), .rounds = rounds};
  account.hash = HashPassword(password, account.salt, rounds);
  return account;
}

// Uses the account's own rounds, so older hashes still match after the server's setting has
// changed.
bool Account::Matches(const std::string& password) const {
  return Crypto::SecretsEqual(HashPassword(password, salt, rounds), hash);
}

PlayerStore::PlayerStore(const std::filesystem::path& file) : database_(file) {
  // The check stops at the first problem and gives the single row "ok" for a sound file. It comes
  // before the tables are created, so a damaged file is not written to.
  if (engine::Statement check = database_.Query("PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok")
    throw engine::Error(fmt::format("{} is damaged", file.string()));
  // Tables that exist are left as they are, so a column changed here does not reach an older file.
  // The inserts below give their values by position and rely on this order of columns.
  database_.Run(
      "CREATE TABLE IF NOT EXISTS accounts (pid INTEGER PRIMARY KEY, open_id TEXT NOT NULL UNIQUE, "
      "salt TEXT NOT NULL, rounds INTEGER NOT NULL, hash TEXT NOT NULL)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS backups (pid INTEGER PRIMARY KEY, archive TEXT NOT NULL, "
      "star INTEGER NOT NULL, time INTEGER NOT NULL, version TEXT NOT NULL)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, pid INTEGER NOT NULL, opened INTEGER NOT NULL, "
      "highest INTEGER NOT NULL)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS device_keys (digest TEXT PRIMARY KEY, pid INTEGER NOT NULL, "
      "issued INTEGER NOT NULL)");
  // Serves TrimDeviceKeys, which picks one player's keys by their time of issue.
  database_.Run("CREATE INDEX IF NOT EXISTS device_keys_of_player ON device_keys (pid, issued)");
}

std::optional<Account> PlayerStore::FindAccount(const std::string& openId) {
  engine::Statement row = database_.Query("SELECT pid, salt, rounds, hash FROM accounts WHERE open_id = ?", openId);
  if (!row.Step()) return std::nullopt;
  return Account{static_cast<int>(row.Integer(0)), row.Text(1), static_cast<int>(row.Integer(2)), row.Text(3)};
}

std::optional<int> PlayerStore::AddAccount(const std::string& openId, const Account& account) {
  // A known id ends here with nothing changed, so signing up again cannot overwrite a password.
  if (FindAccount(openId)) return std::nullopt;
  const int pid = FreePlayerId(openId);
  database_.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?)", pid, openId, account.salt, account.rounds, account.hash);
  return pid;
}

void PlayerStore::ReplacePassword(int pid, const Account& account) {
  // Salt, rounds and hash change in one statement, since a hash is of use only with the salt and
  // rounds it was made with.
  database_.Run("UPDATE accounts SET salt = ?, rounds = ?, hash = ? WHERE pid = ?", account.salt, account.rounds,
                account.hash, pid);
}

int PlayerStore::FreePlayerId(const std::string& openId) {
  // Fifteen hexadecimal digits are 60 bits, which fit the 64-bit number without overflow.
  const uint64_t digest = std::stoull(Crypto::ToHex(Crypto::Sha256(openId)).substr(0, 15), nullptr, 16);
  // A digest of 900,000,005 leaves 5 and gives 100,000,005. If another account has that id, the
  // loop tries 100,000,006 and so on, so after a clash the id also depends on who came first.
  int pid = kFirstPlayerId + static_cast<int>(digest % kPlayerIdRange);
  while (database_.Query("SELECT 1 FROM accounts WHERE pid = ?", pid).Step()) ++pid;
  return pid;
}

// Both must stand in the same row, so an unknown id owns nothing.
bool PlayerStore::Owns(const std::string& openId, int pid) {
  return database_.Query("SELECT 1 FROM accounts WHERE open_id = ? AND pid = ?", openId, pid).Step();
}

std::optional<Backup> PlayerStore::FindBackup(int pid) {
  engine::Statement row = database_.Query("SELECT archive, star, time, version FROM backups WHERE pid = ?", pid);
  if (!row.Step()) return std::nullopt;
  return Backup{row.Text(0), static_cast<int>(row.Integer(1)), row.Integer(2), row.Text(3)};
}

void PlayerStore::StoreBackup(int pid, const Backup& backup) {
  // The player id is the table's key, so a new backup takes the place of the one before.
  database_.Run("INSERT OR REPLACE INTO backups VALUES (?, ?, ?, ?, ?)", pid, backup.archive, backup.star, backup.time,
                backup.version);
}

std::vector<StoredSession> PlayerStore::Sessions(int64_t openedSince) {
  // A session opened exactly at the limit is kept.
  database_.Run("DELETE FROM sessions WHERE opened < ?", openedSince);
  std::vector<StoredSession> sessions;
  // Sessions opened in the same second come in the order of their insertion, by rowid.
  for (engine::Statement row = database_.Query("SELECT id, pid, opened, highest FROM sessions ORDER BY opened, rowid");
       row.Step();) {
    sessions.push_back({row.Text(0), static_cast<int>(row.Integer(1)), row.Integer(2), row.Integer(3)});
  }
  return sessions;
}

void PlayerStore::AddSession(const StoredSession& session) {
  database_.Run("INSERT OR REPLACE INTO sessions VALUES (?, ?, ?, ?)", session.id, session.pid, session.opened,
                session.highest);
}

void PlayerStore::RemoveSession(const std::string& id) { database_.Run("DELETE FROM sessions WHERE id = ?", id); }

// Stores the number without comparing it with the old one, so the caller must pass only rising
// ones. An id that is not stored changes nothing.
void PlayerStore::NoteSequence(const std::string& id, int64_t highest) {
  database_.Run("UPDATE sessions SET highest = ? WHERE id = ?", highest, id);
}

// The age is not looked at here; the caller gets the time of issue to judge by.
std::optional<DeviceKey> PlayerStore::FindDeviceKey(const std::string& digest) {
  engine::Statement row = database_.Query("SELECT pid, issued FROM device_keys WHERE digest = ?", digest);
  if (!row.Step()) return std::nullopt;
  return DeviceKey{static_cast<int>(row.Integer(0)), row.Integer(1)};
}

void PlayerStore::AddDeviceKey(const std::string& digest, const DeviceKey& key) {
  database_.Run("INSERT OR REPLACE INTO device_keys VALUES (?, ?, ?)", digest, key.pid, key.issued);
}

void PlayerStore::RemoveDeviceKey(const std::string& digest) {
  database_.Run("DELETE FROM device_keys WHERE digest = ?", digest);
}

// With keys issued at 10, 20, 30 and 40, a limit of 35 and 3 kept, the key of 10 goes by number,
// those of 20 and 30 go by age, and 40 stays. Among keys of the same second, the one inserted last
// counts as the newest.
void PlayerStore::TrimDeviceKeys(int pid, int64_t issuedSince, int kept) {
  database_.Run(
      "DELETE FROM device_keys WHERE pid = ? AND (issued < ? OR digest NOT IN (SELECT digest FROM device_keys "
      "WHERE pid = ? ORDER BY issued DESC, rowid DESC LIMIT ?))",
      pid, issuedSince, pid, kept);
}

void PlayerStore::ForgetDeviceKeys(int64_t issuedSince) {
  database_.Run("DELETE FROM device_keys WHERE issued < ?", issuedSince);
}

}  // namespace server
