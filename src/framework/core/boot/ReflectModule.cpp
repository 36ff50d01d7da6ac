/*
 * Answers whether a type lists an action of a given name, looking each pair up once and
 * remembering the result.
 */
#include "framework/core/boot/ReflectModule.h"

#include "engine/core/TypeInfo.h"

namespace Core {

bool ReflectInfo::IsHaveMethod(const std::type_info& type) {
  // One lookup finds or inserts the entry. An unregistered type is remembered as false, until
  // ResetData.
  const auto [answer, isNew] = infos.try_emplace(type);
  if (isNew) {
    const engine::TypeInfo* described = engine::FindType(type);
    answer->second = described && described->FindAction(methodName);
  }
  return answer->second;
}

ReflectInfo& ReflectModule::Info(const std::string& name) { return infos.try_emplace(name, name).first->second; }

void ReflectModule::ResetData() {
  // Only the answers are cleared; the ReflectInfo objects stay, so references that Info gave out
  // remain valid.
  for (auto& [name, info] : infos) info.ResetData();
}

}  // namespace Core
