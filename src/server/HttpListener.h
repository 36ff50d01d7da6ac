#pragma once

#include <memory>
#include <string>

namespace engine {
class HttpHandler;
}

namespace server {

// Serves a handler over HTTP on threads of its own, one request at a time, until it is destroyed.
class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the address cannot be bound.
  HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port);
  ~HttpListener();

  static bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }
  int Port() const { return port_; }

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
  int port_ = 0;
};

}  // namespace server
