#pragma once

#include "engine/web/WebRequest.h"

namespace WebRequestEx {

// True for a request that has ended in any kind of failure.
inline bool IsError(const engine::WebRequest& request) {
  return request.IsDone() && request.Result() != engine::WebResult::Success;
}

inline bool IsError(const engine::WebRequest* request) { return request && IsError(*request); }

}  // namespace WebRequestEx
