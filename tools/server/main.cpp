/*
 * Starts the account server and keeps it running until SIGINT or SIGTERM arrives. main gathers the
 * options and secrets, then Serve opens the GameServer, puts an HttpListener in front of it and
 * waits. Exceptions from either stage are printed by main and give exit code 1, while a stop
 * signal ends in a normal return.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/Error.h"
#include "engine/services/DataFolder.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"

namespace {

void Serve(server::Options options, const std::string& host, int port) {
  // Published secrets are accepted on a loopback host only; the check comes before any data or
  // port is opened.
  if (!server::HttpListener::IsLoopback(host) && options.secrets.HasPublishedValue()) {
    throw engine::Error("the default keys and salt are public: choose your own with --secrets to listen on " + host);
  }
  // Has to read the folder before options is moved from below.
  engine::DataFolder::Set(options.dataFolder);

  // Blocked before the listener's threads start, so that only the wait below hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // A damaged file would fail every login; better not to start at all.
  const auto gameServer = std::make_shared<server::GameServer>(std::move(options));
  gameServer->Open();
  const server::HttpListener listener(gameServer, host, port);
  // Asks the listener for its port, because with --port 0 the number given isn't the one in use.
  fmt::print("Listening on http://{}:{}\n", host, listener.Port());
  // Output to a pipe or file is buffered, so without the flush the line could stay unseen during
  // the wait.
  std::fflush(stdout);
  int signal = 0;
  // On return the listener is destroyed before the local gameServer pointer, in reverse order of
  // declaration.
  sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options;
  std::string host = "127.0.0.1";
  int port = 8081;
  std::string secretsFile;

  CLI::App app("Keeps the accounts and backups of Bistro Street.");
  app.add_option("--data", options.dataFolder, "The folder for the server's data")->required();
  app.add_option("--port", port, "The port to listen on; 0 for any free one")->check(CLI::Range(0, 65535));
  app.add_option("--host", host, "The address to listen on; loopback unless given");
  app.add_option("--secrets", secretsFile, "A file like content/settings/Secrets.xml");
  app.add_option("--public-url", options.publicUrl, "Where players reach this server, when a proxy stands between");
  app.add_option("--latest", options.latestVersion, "The version that players are asked to update to");
  app.add_option("--update-url", options.updateUrl, "Where they get it");
  app.add_option("--remote-config", options.remoteConfig, "Settings for the game, as JSON");
  CLI11_PARSE(app, argc, argv);

  try {
    options.secrets = secretsFile.empty() ? server::Secrets::OfThisBuild() : server::Secrets::Read(secretsFile);
    Serve(std::move(options), host, port);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bistro-server: {}\n", error.what());
    return 1;
  }
}
