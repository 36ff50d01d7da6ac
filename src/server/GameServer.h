#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>

#include "engine/web/Http.h"
#include "server/PlayerStore.h"
#include "server/RateLimit.h"
#include "server/Secrets.h"
#include "server/Wire.h"

namespace server {

struct Options {
  std::filesystem::path dataFolder;
  Secrets secrets;
  // The strength of new password hashes, for the built-in server as for the standalone one; an account hashed more
  // weakly is hashed again at its next login.
  int passwordRounds = 600'000;
  // The version that players should have; empty for whichever they have.
  std::string latestVersion;
  std::string updateUrl;
  std::string remoteConfig = "{}";
  // Where players reach this server, when a proxy stands between; else wherever their request was addressed.
  std::string publicUrl;
  // How long the secret that a login gives a device signs its requests.
  int64_t sessionSeconds = 7 * 24 * 3600;
  // How long the key that a login gives a device lets it log in once more without its password being hashed.
  int64_t deviceKeySeconds = 30 * 24 * 3600;
  // How many passwords are hashed at once at most: a crowd of logins takes no more of the processor than this.
  int hashesAtOnce = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

// The whole server: the time, the version check, accounts, and one backup for each player. Thread-safe: requests take
// turns, except that passwords are hashed side by side, as many at once as there are cores.
class GameServer : public engine::HttpHandler {
 public:
  static constexpr size_t kMaxRequestBytes = 8 << 20;

  explicit GameServer(Options options) : options_(std::move(options)), hashers_(std::max(1, options_.hashesAtOnce)) {}

  // Opens the accounts now rather than at the first login. Throws when their file cannot be read.
  void Open();

  // Never throws: whatever is malformed or not allowed gets an error status.
  engine::HttpResponse Handle(const engine::HttpRequest& request) override { return Handle(request, ""); }
  engine::HttpResponse Handle(const engine::HttpRequest& request, const std::string& client) override;

 private:
  using Json = Wire::Json;

  using Lock = std::unique_lock<std::mutex>;

  std::string Route(const engine::HttpRequest& request, const std::string& client, Lock& lock);
  Json ReadCommand(const engine::HttpRequest& request) const;
  Json CheckVersion(const Json& call) const;

  Json Gateway(const Json& request, const std::string& requestUrl, const std::string& client, Lock& lock);
  // The account's player id, or nothing for a wrong password. An unknown id becomes a new account. A device that
  // brings the key its last login gave it is let in without the password's hash.
  std::optional<int> Admit(const std::string& openId, const std::string& password, const std::string& deviceKey,
                           const std::string& client, Lock& lock);
  // Whether `key` is one that a login of the player gave and that has neither been used nor expired; it is used now.
  bool TakeDeviceKey(int pid, const std::string& key);
  // A new key for the device that has just logged in, of which the server keeps only the digest.
  std::string IssueDeviceKey(int pid);
  Json Operate(const Json& request);
  // The player id that the request's token proves.
  int Authorise(const Json& request);
  Json Upload(int pid, const Json& request);
  Json Download(int pid, const Json& request);

  // Opened on first use, so that a bad file costs logins and not the game's start.
  PlayerStore& Players();

  // What a login gives a device: a secret, known to nobody else, that signs each of its requests once. It lasts
  // across the server's restarts.
  struct Session {
    // False for a number that was used before, or is too old to tell.
    bool Take(int64_t sequence);

    std::string id;
    std::string secret;  // in hexadecimal, as the device has it; derived, never stored
    int64_t opened = 0;  // Unix seconds
    int64_t highest = 0;
    int64_t floor = 0;         // after a restart, the highest number taken before it: the window below is unknown
    std::set<int64_t> recent;  // the numbers used within the window below the highest
  };
  // The new secret of the player's device, which also keeps a few sessions of the player's other devices.
  std::string OpenSession(int pid);
  Session* SessionSigning(int pid, std::string_view digest, std::string_view signedPart);
  // The secret of a session, from its id under the server's own key.
  std::string SessionSecret(int pid, const std::string& id) const;
  // The key that the secrets are derived from, made at the first start in a file that only the owner can read.
  void LoadSessionKey();
  void LoadSessions();

  Options options_;
  std::mutex mutex_;  // guards all that follows
  std::optional<PlayerStore> players_;
  RateLimit signUpsOfClient_{5, engine::TimeSpan::FromMinutes(1)};
  RateLimit signUps_{60, engine::TimeSpan::FromMinutes(1)};
  RateLimit failuresOfAccount_{10, engine::TimeSpan::FromMinutes(10)};
  RateLimit failuresOfClient_{30, engine::TimeSpan::FromMinutes(10)};
  std::map<int, std::deque<Session>> sessions_;
  std::string sessionKey_;
  std::counting_semaphore<> hashers_;  // a turn for each password hashed at once; not guarded by the mutex
};

}  // namespace server
