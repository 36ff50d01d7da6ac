#pragma once

#include <memory>

namespace engine {

class HttpHandler;
class WebRequest;
struct Transfer;

// Decides where this run's web requests go. Until one of the two ways is chosen, every request fails to connect.
class Web {
 public:
  // Every request, whatever host it names, becomes a call of `handler` in the next frame. No port is opened.
  static void UseHandler(std::shared_ptr<HttpHandler> handler);
  // Requests go out over HTTP and HTTPS.
  static void UseNetwork();

  // How many requests have been sent and are not done.
  static int InFlight();
  // True while the answer to some request depends on real time passing.
  static bool IsWaitingForNetwork();

 private:
  friend class WebRequest;
  static void Start(const std::shared_ptr<Transfer>& transfer);
};

}  // namespace engine
