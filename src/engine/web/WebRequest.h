#pragma once

#include <memory>
#include <string>

#include "engine/web/Http.h"

namespace engine {

struct Transfer;

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// One request to a server. Send never blocks, and the outcome arrives in a later frame; a routine waits until
// IsDone. Destroying a request that is under way aborts it.
class WebRequest {
 public:
  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, const Form& form);
  explicit WebRequest(HttpRequest request);
  WebRequest(WebRequest&&) noexcept = default;
  WebRequest& operator=(WebRequest&&) noexcept = default;

  // These take effect when called before Send. A time-out of 0 is none.
  void SetTimeout(int seconds);
  void SetBody(std::string bytes, std::string contentType);

  // Throws std::logic_error when called twice.
  void Send();
  // Ends a request that is not done yet with a connection error.
  void Abort();
  // Records that the answer arrived but could not be used, as when it is no image or cannot be saved.
  void FailProcessing(std::string error);

  const std::string& Url() const;
  bool IsDone() const { return Result() != WebResult::InProgress; }
  // A status of 400 or above is a protocol error; no answer at all, also by time-out, a connection error.
  WebResult Result() const;
  // Empty unless the request failed.
  const std::string& Error() const;
  // The answer's status and body; 0 and empty without one.
  int Status() const;
  const std::string& Text() const;

 private:
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
