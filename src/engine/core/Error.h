#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// What the engine throws: a dead reference, a bad index, malformed content. Only the frame, update-list, event and
// input boundaries catch it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Out of line, so that checked access stays small enough to inline.
[[noreturn]] void ThrowNullAccess();
[[noreturn]] void ThrowBadIndex(long long index, size_t size);
[[noreturn]] void ThrowMissingKey();

}  // namespace engine
