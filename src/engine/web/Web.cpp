/*
 * Holds the run's transport and weak references to the transfers given to it. Web::Start records a
 * transfer and hands it on, and the Services phase updates the transport and clears out what has
 * ended. This list lets requests be counted, or failed on a change of transport, whichever
 * transport is in use.
 */
#include "engine/web/Web.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/web/Transport.h"

namespace engine {
namespace {

bool IsOver(const std::weak_ptr<Transfer>& transfer) { return transfer.expired() || transfer.lock()->IsDone(); }

// The run's transport and the transfers that it has been given.
struct Exchange : Object {
  Exchange() { Loop::On(Phase::Services).Add({this, &Exchange::Update}); }

  void Update() {
    transport->Update();
    // After the transport's update, so that transfers ended by it leave the list in the same
    // frame.
    std::erase_if(transfers, IsOver);
  }

  void Use(std::unique_ptr<Transport> next, bool nextIsNetwork) {
    // Open transfers fail before their transport is replaced, because the new one knows nothing of
    // them and a routine waiting for them would get no answer.
    for (const std::weak_ptr<Transfer>& transfer : transfers) {
      if (!IsOver(transfer)) transfer.lock()->Fail(WebResult::ConnectionError, "The connection was closed");
    }
    transport = std::move(next);
    isNetwork = nextIsNetwork;
  }

  std::unique_ptr<Transport> transport = MakeDirectTransport(nullptr);
  bool isNetwork = false;
  std::vector<std::weak_ptr<Transfer>> transfers;
};

}  // namespace

void Web::UseHandler(std::shared_ptr<HttpHandler> handler) {
  PerRun<Exchange>().Use(MakeDirectTransport(std::move(handler)), false);
}

void Web::UseNetwork() { PerRun<Exchange>().Use(MakeCurlTransport(), true); }

int Web::InFlight() {
  const auto& transfers = PerRun<Exchange>().transfers;
  // An aborted transfer stays listed until the next Update, so the list's size alone could be too
  // high.
  return static_cast<int>(std::count_if(transfers.begin(), transfers.end(), std::not_fn(IsOver)));
}

// The in-process handler answers during an Update, so requests to it do not count here.
bool Web::IsWaitingForNetwork() { return PerRun<Exchange>().isNetwork && InFlight() > 0; }

void Web::Start(const std::shared_ptr<Transfer>& transfer) {
  Exchange& exchange = PerRun<Exchange>();
  exchange.transfers.push_back(transfer);
  exchange.transport->Start(transfer);
}

}  // namespace engine
