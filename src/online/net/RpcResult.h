#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

namespace Korvel {
struct ProtoBase;
}

namespace Core::Network {

enum class ERpcResult {
  Finish,  // an answer came, though perhaps without the record that was asked for
  Timeout,
  Cancel,
  FinishNoResult,  // the request failed, or the answer was empty
  UnknownError,    // nobody is logged in, so nothing was sent
};

// Hears, exactly once, how a request ended. `msg` is null unless an answer of the expected class came.
using RpcResult = engine::Delegate<void(ERpcResult rpcResult, int result, engine::Shared<Korvel::ProtoBase> msg)>;

}  // namespace Core::Network
