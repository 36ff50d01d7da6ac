#pragma once

#include <memory>
#include <string>

#include "engine/web/Http.h"
#include "engine/web/WebRequest.h"

namespace engine {

// The state of one request. Its WebRequest owns it; a transport only watches it, and drops it once it has ended or
// is gone.
struct Transfer {
  HttpRequest request;
  int timeoutSeconds = 0;
  bool isSent = false;

  WebResult result = WebResult::InProgress;
  std::string error;
  int status = 0;
  std::string body;

  bool IsDone() const { return result != WebResult::InProgress; }
  void Answer(int answerStatus, std::string answerBody);
  void Fail(WebResult failure, std::string reason);
};

// A way of getting requests answered.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void Start(const std::shared_ptr<Transfer>& transfer) = 0;
  // Ends the transfers whose outcome is known by now, without waiting for any other.
  virtual void Update() = 0;
};

// Without a handler, every request fails to connect.
std::unique_ptr<Transport> MakeDirectTransport(std::shared_ptr<HttpHandler> handler);
std::unique_ptr<Transport> MakeCurlTransport();

}  // namespace engine
