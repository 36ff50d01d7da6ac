/*
 * Answers the game's HTTP requests: logins through the gateway, commands on a player's backup, and
 * two web service calls. Handle takes the lock and Route picks the handler; a Refusal thrown at
 * any depth becomes the status and text of the answer. A login passes Admit, which checks the
 * device key or password, and opens a session whose secret signs the later request tokens.
 * Authorise checks such a token before Operate runs a command. Accounts, sessions and backups live
 * in the PlayerStore, which Players opens on first use; the sessions are also kept in memory, and
 * both copies have to change together.
 */
#include "server/GameServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/Strings.h"

namespace server {
namespace {

using engine::Clock;
using namespace Wire;

// There is one gate and one game.
constexpr int kGate = 1;
constexpr int kGameId = 1;
constexpr size_t kMaxCredentialLength = 64;

constexpr int kDone = 0;
constexpr int kRefused = 1;

// A request token lasts an hour from its making; the server allows no longer, give or take a device's clock.
constexpr int64_t kTokenSeconds = 3600;
// Widens two checks: a token may expire up to 3600 + 300 = 3900 seconds from now, and a device key
// may seem to be issued up to 300 seconds ahead.
constexpr int64_t kClockSlackSeconds = 300;
constexpr size_t kSessionsPerPlayer = 4;
constexpr size_t kSessionIdBytes = 16;
constexpr size_t kSessionKeyBytes = 32;
constexpr const char* kSessionKeyFile = "session.key";
// How far behind the highest sequence number a request may arrive, as when two were on their way at once.
constexpr int64_t kSequenceWindow = 256;
// A device key is as long as a password may be, and as many devices of a player as it keeps sessions can hold one.
constexpr size_t kDeviceKeyBytes = kMaxCredentialLength / 2;
constexpr int kDeviceKeysPerPlayer = static_cast<int>(kSessionsPerPlayer);

std::string Field(const engine::HttpRequest& request, std::string_view name) {
  std::optional<std::string> value = request.FormField(name);
  if (!value) throw Refusal(kBadRequest, "a form field is missing");
  return std::move(*value);
}

// Lengths of 1 to 64 bytes pass; the count is of bytes, so letters outside ASCII use up more than
// one.
std::string Credential(const Json& request, const char* name) {
  std::string text = Text(request, name);
  if (text.empty() || text.size() > kMaxCredentialLength)
    throw Refusal(kBadRequest, "an id or password has no fit length");
  return text;
}

// Looks for the key first, because `[]` on a constant Json must not be given a missing one. Only a
// JSON `true` counts, not 1 or "true".
bool Flag(const Json& request, const char* name) { return request.contains(name) && request[name] == true; }

// The device key that a login brings, or empty for none; an older game sends none, and a `null` is none too.
std::string DeviceKeyOf(const Json& request) {
  const auto key = request.find("device_key");
  return key != request.end() && key->is_string() ? key->get<std::string>() : std::string();
}

// The store gets this digest in place of the key, both when a key is issued and when it is looked
// up.
std::string DigestOf(std::string_view deviceKey) { return engine::Crypto::ToHex(engine::Crypto::Sha256(deviceKey)); }

// Takes one of the turns to hash for as long as it lives, waiting for one when all are taken.
class HashTurn {
 public:
  explicit HashTurn(std::counting_semaphore<>& turns) : turns_(turns) { turns_.acquire(); }
  // Gives the turn back also when the hashing throws.
  ~HashTurn() { turns_.release(); }
  // A copy would release a turn that it had not acquired, and so let too many hash at once.
  HashTurn(const HashTurn&) = delete;
  HashTurn& operator=(const HashTurn&) = delete;

 private:
  std::counting_semaphore<>& turns_;
};

// "http://host" and the port of an address.
std::pair<std::string, int> SplitAddress(const std::string& url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) throw Refusal(kBadRequest, "the address has no scheme");
  // Starts the search behind "://", whose own slashes would otherwise end the origin.
  const std::string origin = url.substr(0, url.find('/', schemeEnd + 3));
  const size_t colon = origin.rfind(':');
  if (const auto port = engine::ParseInt(origin.substr(colon + 1))) return {origin.substr(0, colon), *port};
  return {origin, url.starts_with("https") ? 443 : 80};
}

// The player level that a backup's progress holds, which its star must declare; nothing for a backup without one.
std::optional<int> HeldLevel(const std::string& archive) {
  // Broken JSON gives a discarded value instead of an exception. It is no object, so the next
  // lines end in nothing.
  const Json backup = Json::parse(archive, nullptr, /*allow_exceptions=*/false);
  const auto tables = backup.is_object() ? backup.find("tables") : backup.end();
  if (tables == backup.end() || !tables->is_array()) return std::nullopt;
  for (const Json& table : *tables) {
    const auto key = table.is_object() ? table.find("key") : table.end();
    // The first table with this key decides: if its data cannot be read, no later table is tried.
    if (key == table.end() || *key != "SerializationGameData_") continue;
    const auto data = table.find("data");
    if (data == table.end() || !data->is_string()) return std::nullopt;
    const std::optional<std::string> bytes = engine::Crypto::FromBase64(data->get<std::string>());
    const Json progress = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    const auto level = progress.is_object() ? progress.find("playerLevel") : progress.end();
    // A level written as 3.0 or "3" is not an integer to the parser and counts as none.
    if (level == progress.end() || !level->is_number_integer()) return std::nullopt;
    return engine::ParseInt(level->dump());
  }
  return std::nullopt;
}

}  // namespace

// Holds the lock for the whole request, so the handlers need none of their own; only Admit lets go
// of it while it hashes.
engine::HttpResponse GameServer::Handle(const engine::HttpRequest& request, const std::string& client) {
  Lock lock(mutex_);
  try {
    return {.body = Route(request, client, lock)};
  } catch (const Refusal& refusal) {
    return {.status = refusal.status, .body = refusal.what()};
  } catch (const std::exception& error) {
    // The reason goes to the log alone, unlike a Refusal's text, which is meant for the caller.
    engine::Log::Error("The server failed: {}", error.what());
    return {.status = kServerFault, .body = "the server failed"};
  }
}

std::string GameServer::Route(const engine::HttpRequest& request, const std::string& client, Lock& lock) {
  // Comes before the body is decoded, so an oversized request costs no more than this comparison.
  if (request.body.size() > kMaxRequestBytes) throw Refusal(kTooLarge, "the request is too large");
  // Method and path are matched as one text, so "GET /gop" is no route.
  const std::string route = request.method + " " + request.Path();
  if (route == "GET /time") return std::to_string(Clock::UnixMilliseconds());
  if (route == "POST /gop") return WriteAnswerLine(Gateway(ReadCommand(request), request.url, client, lock));
  if (route == "POST /op") return WriteAnswerLine(Operate(ReadCommand(request)));
  // Turns away unknown routes before the form is read, which leaves only `/remoteCfg` for the last
  // line.
  if (route != "POST /check" && route != "POST /remoteCfg") throw Refusal(kNotFound, "no such route");

  const std::string& key = options_.secrets.requestKey;
  const Json call = ReadWebCall(Field(request, "data"), key);
  if (route == "POST /check") return WriteWebAnswer(CheckVersion(call), key);
  return WriteWebAnswer({{"succeed", true}, {"cfg", options_.remoteConfig}, {"error", ""}}, key);
}

Json GameServer::ReadCommand(const engine::HttpRequest& request) const {
  Json command = ReadRequest(Field(request, "data"), options_.secrets.bodyKey);
  // The command stands in the form and again inside the encoded body, and both must agree.
  if (Text(command, "cmd") != Field(request, "cmd")) throw Refusal(kBadRequest, "the two commands differ");
  return command;
}

Json GameServer::CheckVersion(const Json& call) const {
  // Without a configured version the caller's own is sent back, so each game finds itself up to
  // date.
  const std::string latest = options_.latestVersion.empty() ? Text(call, "version") : options_.latestVersion;
  return {{"succeed", true}, {"latest", latest}, {"error", ""}, {"updateURL", options_.updateUrl}};
}

// Sign-up and login are one act: a player who lost their save signs up again, and a server that lost its file meets
// logins that it has never seen.
Json GameServer::Gateway(const Json& request, const std::string& requestUrl, const std::string& client, Lock& lock) {
  const std::string command = Text(request, "cmd");
  if (command != "login" && command != "sign_up") throw Refusal(kBadRequest, "no such command");
  const std::string openId = Credential(request, "openid");
  // The token must open to exactly one field, the id that the request names; more fields or
  // another id fail the comparison.
  if (OpenToken(Text(request, "token"), options_.secrets.salt) != std::vector{openId}) {
    throw Refusal(kForbidden, "the token is another account's");
  }
  // Comes before Admit, so that an address without a scheme is refused before an account is made
  // for it.
  const auto [host, port] = SplitAddress(options_.publicUrl.empty() ? requestUrl : options_.publicUrl);

  const std::optional<int> pid = Admit(openId, Credential(request, "passwd"), DeviceKeyOf(request), client, lock);
  // A wrong password is a regular answer with a result code, not a Refusal, so the game can tell
  // it from a failed request.
  if (!pid) return {{"cmd", command}, {"rlt", kRefused}, {"msg", "wrong password"}};
  // The two answers spell this key differently, and the game looks for the spelling of its
  // command.
  const char* gameIdName = command == "login" ? "gameid" : "game_id";
  return {{"cmd", command},
          {"rlt", kDone},
          {"pid", *pid},
          {"openid", openId},
          {"ip", host},
          {"port", port},
          {"gate", kGate},
          {gameIdName, kGameId},
          {"session", OpenSession(*pid)},
          {"device_key", IssueDeviceKey(*pid)}};
}

// True when the key belongs to this player and is young enough. A key of another player is left in
// place for its owner.
bool GameServer::TakeDeviceKey(int pid, const std::string& key) {
  if (key.empty() || key.size() > kMaxCredentialLength) return false;
  PlayerStore& store = Players();
  const std::string digest = DigestOf(key);
  const std::optional<DeviceKey> held = store.FindDeviceKey(digest);
  if (!held || held->pid != pid) return false;
  // A key lets its device in once, and the login gives it the next; one sent again after that is no longer known.
  store.RemoveDeviceKey(digest);
  // The key is already removed here, so one that turns out to be too old is used up as well.
  const int64_t now = Clock::UnixSeconds();
  // A key from the future was issued while the server's clock ran ahead: its life cannot be told.
  return held->issued <= now + kClockSlackSeconds && now - held->issued <= options_.deviceKeySeconds;
}

// Returns the only plain copy: 32 random bytes as 64 hex digits, just within the limit that
// TakeDeviceKey sets.
std::string GameServer::IssueDeviceKey(int pid) {
  const std::string key = engine::Crypto::ToHex(engine::Crypto::SecureRandomBytes(kDeviceKeyBytes));
  const int64_t now = Clock::UnixSeconds();
  PlayerStore& store = Players();
  store.AddDeviceKey(DigestOf(key), {.pid = pid, .issued = now});
  // Follows the adding, so that the new key counts towards the player's four.
  store.TrimDeviceKeys(pid, now - options_.deviceKeySeconds, kDeviceKeysPerPlayer);
  return key;
}

std::string GameServer::OpenSession(int pid) {
  PlayerStore& store = Players();
  std::deque<Session>& sessions = sessions_[pid];
  const int64_t now = Clock::UnixSeconds();
  // Expired sessions go first, from memory and store alike, so that they do not push out a live
  // one below.
  std::erase_if(sessions, [&](const Session& session) {
    const bool old = now - session.opened > options_.sessionSeconds;
    if (old) store.RemoveSession(session.id);
    return old;
  });
  // New sessions join at the back, so the front is the oldest: a fifth login ends the first.
  if (sessions.size() >= kSessionsPerPlayer) {
    store.RemoveSession(sessions.front().id);
    sessions.pop_front();
  }
  Session session{.id = engine::Crypto::ToHex(engine::Crypto::SecureRandomBytes(kSessionIdBytes)), .opened = now};
  // Only the id, player and time are stored; the secret is derived again when the sessions are
  // loaded.
  session.secret = SessionSecret(pid, session.id);
  store.AddSession({.id = session.id, .pid = pid, .opened = now});
  sessions.push_back(std::move(session));
  // Reads the secret from the deque, as `session` has been moved from.
  return sessions.back().secret;
}

// The same key, player and id give the same secret, which is what lets logins outlast a restart.
// Changing the text format would end all of them.
std::string GameServer::SessionSecret(int pid, const std::string& id) const {
  return engine::Crypto::ToHex(engine::Crypto::HmacSha256(sessionKey_, fmt::format("session:{}:{}", pid, id)));
}

void GameServer::LoadSessionKey() {
  const std::filesystem::path file = options_.dataFolder / kSessionKeyFile;
  std::error_code missing;
  if (std::filesystem::exists(file, missing)) {
    std::ifstream in(file, std::ios::binary);
    // One byte longer than a key, so that a file that is too long shows: 33 bytes read are as
    // wrong as 31.
    std::string key(kSessionKeyBytes + 1, '\0');
    in.read(key.data(), static_cast<std::streamsize>(key.size()));
    if (in.gcount() == static_cast<std::streamsize>(kSessionKeyBytes)) {
      sessionKey_ = key.substr(0, kSessionKeyBytes);
      return;
    }
    engine::Log::Warning("{} is damaged: a new key is made, and every player logs in again", file.string());
    // The file has to go, because O_EXCL below refuses to open one that exists.
    std::filesystem::remove(file, missing);
  }
  sessionKey_ = engine::Crypto::SecureRandomBytes(kSessionKeyBytes);
  // Only the server's own user may read or write the file.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A write that falls short counts as failed too; the next start then finds a file of the wrong
  // length and makes a new key.
  const bool written =
      descriptor >= 0 &&
      write(descriptor, sessionKey_.data(), sessionKey_.size()) == static_cast<ssize_t>(sessionKey_.size()) &&
      fsync(descriptor) == 0;
  if (descriptor >= 0) close(descriptor);
  // The logins of this run still work; after a restart their players log in again.
  if (!written) engine::Log::Warning("{} could not be written: logins last only until the server stops", file.string());
}

void GameServer::LoadSessions() {
  const int64_t now = Clock::UnixSeconds();
  for (const StoredSession& stored : players_->Sessions(now - options_.sessionSeconds)) {
    std::deque<Session>& sessions = sessions_[stored.pid];
    // The set of recent numbers is not stored, so the floor takes its place: with a highest of
    // 500, a late 499 is refused after a restart and 501 passes.
    sessions.push_back({.id = stored.id,
                        .secret = SessionSecret(stored.pid, stored.id),
                        .opened = stored.opened,
                        .highest = stored.highest,
                        .floor = stored.highest});
    if (sessions.size() > kSessionsPerPlayer) sessions.pop_front();
  }
}

// A token does not name its session, so each of the player's sessions is tried. The pointer leads
// into `sessions_` and holds only until that session is removed.
GameServer::Session* GameServer::SessionSigning(int pid, std::string_view digest, std::string_view signedPart) {
  const auto found = sessions_.find(pid);
  if (found == sessions_.end()) return nullptr;
  const int64_t now = Clock::UnixSeconds();
  for (Session& session : found->second) {
    const std::string expected = engine::Crypto::ToHex(engine::Crypto::HmacSha256(session.secret, signedPart));
    // The age is checked here too, because expired sessions are only cleared out at the player's
    // next login.
    if (now - session.opened <= options_.sessionSeconds && engine::Crypto::SecretsEqual(digest, expected))
      return &session;
  }
  return nullptr;
}

// With a highest of 1000, 744 is refused and 745 passes once. The insertion comes last, so a
// number that is refused for its age is not recorded.
bool GameServer::Session::Take(int64_t sequence) {
  if (sequence <= floor || sequence <= highest - kSequenceWindow || !recent.insert(sequence).second) return false;
  highest = std::max(highest, sequence);
  // `highest` only rises, so numbers below the window can be forgotten: the check above refuses
  // them anyway.
  recent.erase(recent.begin(), recent.lower_bound(highest - kSequenceWindow));
  return true;
}

// Returns the player, or nothing for a wrong password, and throws when a limit is reached. An
// unknown id becomes a new account with the given password.
std::optional<int> GameServer::Admit(const std::string& openId, const std::string& password,
                                     const std::string& deviceKey, const std::string& client, Lock& lock) {
  const std::optional<Account> account = Players().FindAccount(openId);
  // The key proves the device, also while someone else's guesses keep its password from being tried.
  if (account && TakeDeviceKey(account->pid, deviceKey)) return account->pid;
  if (failuresOfAccount_.Full(openId) || failuresOfClient_.Full(client))
    throw Refusal(kTooMany, "too many wrong passwords: try again later");
  // The client's own limit is asked first, so a client that has used it up takes nothing from the
  // limit shared by all.
  if (!account && (!signUpsOfClient_.Take(client) || !signUps_.Take({})))
    throw Refusal(kTooMany, "too many new accounts: try again later");

  // Hashing takes a good part of a second, in which the other requests go on; a crowd of logins waits for its turns.
  lock.unlock();
  // `account` is a local copy, so it can be read while the lock is open.
  bool matches = false;
  Account made;
  {
    // The turn ends with this block, so no thread keeps one while it waits for the lock again.
    const HashTurn turn(hashers_);
    matches = account && account->Matches(password);
    // Hashes for a new account, or when a right password is stored with fewer rounds than are now
    // set. Only a login has the plain password to do so.
    if (!account || (matches && account->rounds < options_.passwordRounds))
      made = Account::Hashed(password, options_.passwordRounds);
  }
  const bool rehash = !made.hash.empty();
  lock.lock();

  if (!account) {
    // Another sign-up with the same id may have finished while the lock was open; the store then
    // gives no player, and this one is refused.
    const std::optional<int> pid = Players().AddAccount(openId, made);
    if (!pid) throw Refusal(kTooMany, "the account was made meanwhile: try again");
    return pid;
  }
  if (matches && rehash) Players().ReplacePassword(account->pid, made);
  if (matches) return account->pid;
  // Only wrong passwords count towards these limits, so a player who logs in often is not held up.
  failuresOfAccount_.Take(openId);
  failuresOfClient_.Take(client);
  return std::nullopt;
}

Json GameServer::Operate(const Json& request) {
  // Comes first for each command, even the time, so a request uses up its sequence number even
  // when its command is then refused.
  const int pid = Authorise(request);
  const std::string command = Text(request, "cmd");
  if (command == "server_time") return {{"cmd", "sync_stime"}, {"time", Clock::UnixSeconds()}};
  if (command == "upload_data") return Upload(pid, request);
  if (command == "load_data") return Download(pid, request);
  if (command != "data_info") throw Refusal(kBadRequest, "no such command");

  // A player without a backup gets the fields of an empty one, not a refusal.
  const Backup backup = Players().FindBackup(pid).value_or(Backup());
  return {{"cmd", command},
          {"pid", pid},
          {"archive_time", backup.time},
          {"star", backup.star},
          {"archive_version", backup.version}};
}

int GameServer::Authorise(const Json& request) {
  // The positions of the token's parts; the last name is their number, seven.
  enum { kDigestField, kExpiryField, kOpenIdField, kGateField, kGameField, kPidField, kSequenceField, kFieldCount };
  const std::string token = Text(request, "token");
  const std::vector<std::string> fields = engine::Split(token, ':');
  const int pid = Integer(request, "pid");
  // The player is compared as text, so "07" does not pass for 7. The size is checked first,
  // because the fields are then read by position.
  if (fields.size() != kFieldCount || fields[kPidField] != std::to_string(pid) ||
      !Players().Owns(fields[kOpenIdField], pid)) {
    throw Refusal(kForbidden, "the token is another player's");
  }
  const int64_t now = Clock::UnixSeconds();
  // An expiry that is no number becomes 0 and so counts as expired.
  const int64_t expiry = engine::ParseLong(fields[kExpiryField]).value_or(0);
  if (expiry < now) throw Refusal(kForbidden, "the token has expired");
  if (expiry > now + kTokenSeconds + kClockSlackSeconds) throw Refusal(kForbidden, "the token would last too long");

  // The signature covers all that follows the digest and its colon: of "ab:17:x" it would be
  // "17:x".
  Session* session = SessionSigning(pid, fields[kDigestField], std::string_view(token).substr(fields[0].size() + 1));
  if (!session) throw Refusal(kForbidden, "the token is not signed by a login of this player");
  const int64_t highest = session->highest;
  // Follows the signature check, so a wrongly signed token cannot use up a number of the session.
  if (!session->Take(engine::ParseLong(fields[kSequenceField]).value_or(0)))
    throw Refusal(kForbidden, "the request was sent before");
  // A late request within the window leaves the highest as it was and needs no write.
  if (session->highest != highest) Players().NoteSequence(session->id, session->highest);
  return pid;
}

Json GameServer::Upload(int pid, const Json& request) {
  // The time is the server's, whatever the device's clock says.
  const Backup backup{Text(request, "data"), Integer(request, "star"), Clock::UnixSeconds(), Text(request, "version")};
  if (backup.archive.empty()) throw Refusal(kBadRequest, "the backup is empty");
  // A backup in which no level can be found differs from any declared star and is refused as well.
  if (HeldLevel(backup.archive) != backup.star) {
    engine::Log::Warning("Player {} sent a backup that does not hold the level {} it declares", pid, backup.star);
    return {{"cmd", "upload_data"}, {"rlt", kRefused}};
  }
  // A lower star does not replace a higher one: with 12 stored, 10 is refused unless `abs_upload`
  // is set, while another 12 is stored.
  const std::optional<Backup> stored = Players().FindBackup(pid);
  if (stored && stored->star > backup.star && !Flag(request, "abs_upload"))
    return {{"cmd", "upload_data"}, {"rlt", kRefused}};
  Players().StoreBackup(pid, backup);
  return {{"cmd", "upload_data"}, {"rlt", kDone}, {"archive_time", backup.time}, {"version", backup.version}};
}

Json GameServer::Download(int pid, const Json& request) {
  const std::optional<Backup> backup = Players().FindBackup(pid);
  // Without a backup the answer has no `data` at all; `auto_load` is handed back as it was asked.
  Json answer = {{"cmd", "load_data"}, {"rlt", backup ? kDone : kRefused}, {"auto_load", Flag(request, "auto_load")}};
  if (backup)
    answer["data"] = {
        {"archive", backup->archive}, {"archive_time", backup->time}, {"archive_version", backup->version}};
  return answer;
}

// Loads the accounts ahead of the first request, so that an unreadable file shows here with its
// path.
void GameServer::Open() {
  const std::lock_guard lock(mutex_);
  try {
    Players();
  } catch (const std::exception& error) {
    throw engine::Error(fmt::format("cannot read the accounts in {}, which are left as they are: {}",
                                    (options_.dataFolder / "server.db").string(), error.what()));
  }
}

// Expects the caller to hold the lock, as it may fill `players_` and `sessions_`.
PlayerStore& GameServer::Players() {
  if (!players_) {
    players_.emplace(options_.dataFolder / "server.db");
    try {
      // The key has to be there before the sessions, whose secrets are derived from it.
      LoadSessionKey();
      LoadSessions();
      players_->ForgetDeviceKeys(Clock::UnixSeconds() - options_.deviceKeySeconds);
    } catch (...) {
      // Drops a half-finished load, so that the next call starts over and does not take the open
      // store for a complete one.
      players_.reset();
      sessions_.clear();
      throw;
    }
  }
  return *players_;
}

}  // namespace server
