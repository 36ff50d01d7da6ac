/*
 * Gives each row class in the table macro one constant ConfigInfo, and lists them in the macro's
 * order.
 */
#include "data/config/rows/AllRows.h"

#include "engine/core/Type.h"

namespace Korvel {

template <class T>
const ConfigInfo& InfoOf() {
  static constexpr ConfigInfo kInfo{T::kName, &engine::TypeOf<T>, [] { return std::unique_ptr<BaseConfig>(new T()); }};
  return kInfo;
}

// BaseConfig.h only declares InfoOf, so ConfigRow::Info links against these instantiations.
#define INSTANTIATE(Row) template const ConfigInfo& InfoOf<Row>();
BISTRO_FOR_EACH_TABLE(INSTANTIATE)

#define LIST(Row) InfoOf<Row>(),
engine::List<ConfigInfo> AllConfigInfos() { return {BISTRO_FOR_EACH_TABLE(LIST)}; }

}  // namespace Korvel
