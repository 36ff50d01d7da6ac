#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/web/Http.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

struct EchoServer : engine::HttpHandler {
  engine::HttpResponse Handle(const engine::HttpRequest& request) override {
    return {.body = request.method + " " + request.url + " " + request.body};
  }
};

// A raw connection to the listener from a loopback address of its own, so that tests can be several clients.
class Peer {
 public:
  Peer(int port, const char* from) : descriptor_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, from, &address.sin_addr);
    bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~Peer() { close(descriptor_); }

  bool Connected() const { return connected_; }
  bool Send(std::string_view text) { return send(descriptor_, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

  // Everything until the server closes, or what came within `wait`.
  std::string Read(std::chrono::milliseconds wait = 3s) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{descriptor_, POLLIN, 0};
      if (poll(&ready, 1, 20) <= 0) continue;
      char buffer[4096];
      const ssize_t got = recv(descriptor_, buffer, sizeof(buffer), 0);
      if (got <= 0) {
        closed_ = true;
        break;
      }
      text.append(buffer, static_cast<size_t>(got));
    }
    return text;
  }
  bool Closed() const { return closed_; }

 private:
  int descriptor_;
  bool connected_ = false;
  bool closed_ = false;
};

constexpr HttpListener::Limits kTight{
    .connectionsPerClient = 3, .connections = 6, .requestDeadline = 600ms, .graceBeforeMakingRoom = 50ms};

std::string Get(int port, const char* from) {
  Peer peer(port, from);
  peer.Send("GET /time?x=1 HTTP/1.1\r\nHost: kitchen:81\r\n\r\n");
  return peer.Read();
}

TEST(HttpListenerTest, AnswersOneRequestPerConnectionWithItsBody) {
  const HttpListener listener(std::make_shared<EchoServer>(), "127.0.0.1", 0, kTight);
  EXPECT_THAT(Get(listener.Port(), "127.0.0.1"), testing::EndsWith("\r\n\r\nGET http://kitchen:81/time "));

  Peer post(listener.Port(), "127.0.0.1");
  post.Send("POST /op HTTP/1.1\r\nHost: k\r\nContent-Length: 7\r\nContent-Type: text/plain\r\n\r\ncmd");
  std::this_thread::sleep_for(50ms);
  post.Send("=ab");
  post.Send("c and more");
  const std::string reply = post.Read();
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(reply, HasSubstr("Content-Length: 24\r\n"));
  EXPECT_THAT(reply, testing::EndsWith("POST http://k/op cmd=abc"));
}

TEST(HttpListenerTest, RefusesWhatItCannotTake) {
  const HttpListener listener(std::make_shared<EchoServer>(), "127.0.0.1", 0, kTight);
  const std::pair<std::string, std::string> cases[] = {
      {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 "},
      {"POST / HTTP/1.1\r\nContent-Length: -3\r\n\r\n", "HTTP/1.1 400 "},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 "},
      {"POST / HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.1 400 "},
      {"nonsense\r\n\r\n", "HTTP/1.1 400 "},
      {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n", "HTTP/1.1 400 "},
  };
  for (const auto& [request, status] : cases) {
    Peer peer(listener.Port(), "127.0.0.1");
    peer.Send(request);
    EXPECT_THAT(peer.Read(), StartsWith(status)) << request.substr(0, 60);
  }
}

// Slow clients are cut off at the deadline however often they send a byte, one client cannot hold more than its
// share of connections, and everybody else is answered meanwhile.
TEST(HttpListenerTest, SlowAndGreedyClientsDoNotKeepOthersWaiting) {
  const HttpListener listener(std::make_shared<EchoServer>(), "127.0.0.1", 0, kTight);
  std::vector<std::unique_ptr<Peer>> slow;
  for (int i = 0; i < 3; ++i) {
    slow.push_back(std::make_unique<Peer>(listener.Port(), "127.0.0.1"));
    ASSERT_TRUE(slow.back()->Connected());
    slow.back()->Send("G");
  }
  std::this_thread::sleep_for(100ms);

  Peer greedy(listener.Port(), "127.0.0.1");
  EXPECT_THAT(greedy.Read(1s), StartsWith("HTTP/1.1 503 "));
  EXPECT_TRUE(greedy.Closed());

  const auto started = std::chrono::steady_clock::now();
  EXPECT_THAT(Get(listener.Port(), "127.0.0.2"), StartsWith("HTTP/1.1 200 OK"));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms);

  // A byte every 100 ms keeps no connection open past the deadline.
  for (int tick = 0; tick < 3; ++tick) {
    for (auto& peer : slow) peer->Send("E");
    std::this_thread::sleep_for(100ms);
  }
  for (auto& peer : slow) {
    EXPECT_THAT(peer->Read(1s), StartsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(peer->Closed());
  }
  EXPECT_THAT(Get(listener.Port(), "127.0.0.1"), StartsWith("HTTP/1.1 200 OK"));
}

// Slow clients from more addresses than the server has room for: a new connection takes the place of the one that has
// waited longest for its request, once that one has had its moment, so the others are answered at once and no request
// that has arrived is cut.
TEST(HttpListenerTest, SlowClientsFromManyAddressesMakeRoomForTheOthers) {
  const HttpListener listener(std::make_shared<EchoServer>(), "127.0.0.1", 0, kTight);
  std::vector<std::unique_ptr<Peer>> slow;
  for (const char* from : {"127.0.1.1", "127.0.1.2"}) {
    for (int i = 0; i < 3; ++i) {
      slow.push_back(std::make_unique<Peer>(listener.Port(), from));
      ASSERT_TRUE(slow.back()->Connected());
      slow.back()->Send("G");
    }
  }
  // All six have only just come: none is ended for a seventh.
  Peer early(listener.Port(), "127.0.1.3");
  EXPECT_THAT(early.Read(300ms), StartsWith("HTTP/1.1 503 "));

  // Once they have had their moment, a well-behaved client is let in at once, each time in the place of the slow one
  // that waited longest.
  std::this_thread::sleep_for(100ms);
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<Peer>> others;
    for (const char* from : {"127.0.2.1", "127.0.2.2"}) others.push_back(std::make_unique<Peer>(listener.Port(), from));
    const auto started = std::chrono::steady_clock::now();
    for (auto& other : others) other->Send("GET /time HTTP/1.1\r\nHost: kitchen\r\n\r\n");
    for (auto& other : others) EXPECT_THAT(other->Read(1s), StartsWith("HTTP/1.1 200 OK"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 300ms);
  }
  for (int i = 0; i < 2; ++i) {
    slow[i]->Read(100ms);
    EXPECT_TRUE(slow[i]->Closed()) << i;
  }
  // The slow ones left still get their answer once their request is whole.
  slow.back()->Send("ET / HTTP/1.1\r\nHost: kitchen\r\n\r\n");
  EXPECT_THAT(slow.back()->Read(1s), StartsWith("HTTP/1.1 200 OK"));
  EXPECT_FALSE(slow[2]->Closed());
}

TEST(HttpListenerTest, EndsWhileConnectionsAreStillOpen) {
  auto listener = std::make_unique<HttpListener>(std::make_shared<EchoServer>(), "127.0.0.1", 0, kTight);
  Peer idle(listener->Port(), "127.0.0.1");
  ASSERT_TRUE(idle.Connected());
  std::this_thread::sleep_for(50ms);
  const auto started = std::chrono::steady_clock::now();
  listener.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 300ms);
  idle.Read(1s);
  EXPECT_TRUE(idle.Closed());
}

TEST(HttpListenerTest, RefusesAPortThatIsTaken) {
  const HttpListener first(std::make_shared<EchoServer>(), "127.0.0.1", 0);
  EXPECT_ANY_THROW(HttpListener(std::make_shared<EchoServer>(), "127.0.0.1", first.Port()));
}

}  // namespace
}  // namespace server
