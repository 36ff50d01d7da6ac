/*
 * Downloads a package from a live HTTP server that runs on a loopback port in its own thread. The
 * constructor registers the routes, starts the listener and initializes the package with addresses
 * that point at it. The test then runs the version, manifest and download tasks in that order,
 * each through Finish, which steps frames until the task has its result. The handlers run on the
 * server's threads while the test reads their request count, hence the atomic.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/assets/ResourcePackage.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/services/Crypto.h"
#include "engine/web/Web.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kFile = "templates/Downloaded.xml";
constexpr const char* kText = "<Node/>";

// A server whose main address garbles the file, and whose fallback has it right.
class HostedPackageTest : public EngineTest {
 protected:
  HostedPackageTest() {
    const auto offer = [this](const std::string& path, std::string body) {
      server.Get(path, [=, this](const auto&, auto& response) {
        // Only a path that was offered reaches this line, so a request for an unknown one is not
        // counted.
        ++requests;
        response.body = body;
      });
    };
    const auto manifest = [](const char* name) {
      return ToJson(PackageManifest{{{name, Crypto::ToHex(Crypto::Sha256(kText))}}});
    };
    offer("/fallback/Pack.version", "2");
    offer("/main/Pack_2.json", manifest(kFile));
    offer("/main/Pack_3.json", manifest("../outside"));
    offer(std::string("/main/") + kFile, "garbled");
    offer(std::string("/fallback/") + kFile, kText);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // One request per connection, so no idle connection keeps a server thread waiting when the
    // destructor joins.
    server.set_keep_alive_max_count(1);
    listener = std::thread([this] { server.listen_after_bind(); });

    Web::UseNetwork();
    const PackageHost host{[](const std::string&, const std::string&) { return false; },
                           [url](const std::string& name) { return url + "/main/" + name; },
                           [url](const std::string& name) { return url + "/fallback/" + name; }};
    EXPECT_TRUE(Finish(package.Initialize(host)).succeeded);
  }
  ~HostedPackageTest() override {
    // The listener returns only once the server stops, and destroying a thread that was not joined
    // would end the program.
    server.stop();
    listener.join();
  }

  static PackageResult Finish(Task<PackageResult> task) {
    std::optional<PackageResult> result;
    // The task is a parameter, not a capture, so it lives in the routine's own frame after the
    // lambda is gone.
    StartRoutine([](Task<PackageResult> work, auto& out) -> Routine { out = co_await work; }(std::move(task), result));
    for (; !result; Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *result;
  }
  PackageDownloader Downloader(int retries) { return package.CreateDownloader({3, retries, 30}); }

  httplib::Server server;
  std::atomic<int> requests = 0;
  std::thread listener;
  ResourcePackage package{"Pack"};
};

TEST_F(HostedPackageTest, AFileIsKeptOnlyWithTheRightChecksumAndFetchedOnce) {
  const PackageResult version = Finish(package.RequestVersion(false, 30));
  ASSERT_EQ(version.text, "2");
  ASSERT_TRUE(Finish(package.UpdateManifest(version.text, 30)).succeeded);

  EXPECT_FALSE(Finish(Downloader(0).Download()).succeeded);
  EXPECT_FALSE(package.Assets().Exists("Downloaded"));
  EXPECT_TRUE(Finish(Downloader(3).Download()).succeeded);
  EXPECT_TRUE(package.Assets().Exists("Downloaded"));
  EXPECT_EQ(Downloader(3).FileCount(), 0);
  // One for the version, one for the manifest, one for the garbled file without retries, then
  // garbled and right again with them.
  EXPECT_EQ(requests, 5);

  EXPECT_FALSE(Finish(package.UpdateManifest("3", 30)).succeeded) << "it names a file outside the package";
}

}  // namespace
}  // namespace engine
