/*
 * Throws an Error for each failed check; index -1 in three items reads "index -1 is outside a list
 * of 3".
 */
#include "engine/core/Error.h"

#include <fmt/core.h>

namespace engine {

void ThrowNullAccess() { throw Error("use of a null or destroyed object"); }

void ThrowBadIndex(long long index, size_t size) {
  throw Error(fmt::format("index {} is outside a list of {}", index, size));
}

void ThrowMissingKey() { throw Error("the key is not in the map"); }

}  // namespace engine
