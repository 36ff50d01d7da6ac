/*
 * Answers requests inside the process: Start only queues a transfer, and the next Update calls the
 * handler for it and stores the outcome before going on to the following one.
 */
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/web/Transport.h"

namespace engine {
namespace {

// Answers requests by calling a handler in the same process.
class DirectTransport : public Transport {
 public:
  explicit DirectTransport(std::shared_ptr<HttpHandler> handler) : handler_(std::move(handler)) {}

  void Start(const std::shared_ptr<Transfer>& transfer) override { waiting_.push_back(transfer); }

  void Update() override {
    // The queue is emptied before it is served. A request started while the handler runs lands in
    // the new queue and waits for the next Update, instead of changing the vector under the loop.
    for (const std::weak_ptr<Transfer>& waiting : std::exchange(waiting_, {})) {
      const std::shared_ptr<Transfer> transfer = waiting.lock();
      // A request that was aborted or destroyed while queued never reaches the handler.
      if (transfer && !transfer->IsDone()) Serve(*transfer);
    }
  }

 private:
  void Serve(Transfer& transfer) {
    constexpr int kServerError = 500;
    if (!handler_) return transfer.Fail(WebResult::ConnectionError, "There is no server to connect to");
    try {
      HttpResponse response = handler_->Handle(transfer.request);
      transfer.Answer(response.status, std::move(response.body));
    } catch (const std::exception& error) {
      Log::Exception("Serving " + transfer.request.Path(), error);
      // Answer turns this status into a protocol error, so the requester sees a failing server,
      // while the exception's text goes only to the log.
      transfer.Answer(kServerError, "");
    }
  }

  std::shared_ptr<HttpHandler> handler_;
  std::vector<std::weak_ptr<Transfer>> waiting_;
};

}  // namespace

std::unique_ptr<Transport> MakeDirectTransport(std::shared_ptr<HttpHandler> handler) {
  return std::make_unique<DirectTransport>(std::move(handler));
}

}  // namespace engine
