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
    int connections = 64;
    // From the connection to the request's last byte.
    std::chrono::milliseconds requestDeadline{20'000};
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
