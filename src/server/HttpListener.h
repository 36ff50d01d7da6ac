#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class HttpHandler;
}

namespace server {

// Serves a thread-safe handler over HTTP on threads of its own, until it is destroyed. Each connection
// carries one request, which must arrive whole within a deadline, and no client holds more than a few connections; a
// full server ends the connection that has waited longest for its request to take a new one. So slow or greedy
// clients cannot keep the others waiting, even from many addresses.
class HttpListener {
 public:
  struct Limits {
    int connectionsPerClient = 4;
    // Room for a crowd of logins, each of which holds its connection while its password is hashed.
    int connections = 512;
    // From the connection to the request's last byte.
    std::chrono::milliseconds requestDeadline{20'000};
    // A connection younger than this is never ended to make room: a well-behaved request arrives within it.
    std::chrono::milliseconds graceBeforeMakingRoom{1'000};
  };

  // Port 0 takes any free one. Throws when the address cannot be bound.
  HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port);
  HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port, Limits limits);
  ~HttpListener();

  static bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }
  int Port() const { return port_; }

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
  int port_ = 0;
};

}  // namespace server
