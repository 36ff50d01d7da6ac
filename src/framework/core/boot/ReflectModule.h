#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/core/boot/IFramework.h"

namespace Core {

// Remembers which registered types list an action of one name.
class ReflectInfo {
 public:
  explicit ReflectInfo(std::string name) : methodName(std::move(name)) {}

  bool IsHaveMethod(const std::type_info& type);
  void ResetData() { infos.clear(); }

 private:
  std::unordered_map<std::type_index, bool> infos;
  std::string methodName;
};

// One ReflectInfo for each name that was asked about.
class ReflectModule : public IFrameworkModule {
 public:
  bool IsHaveMethod(const std::type_info& type, const std::string& name) { return Info(name).IsHaveMethod(type); }
  // The answers for one name, such as "OnUpdate".
  ReflectInfo& Info(const std::string& name);
  void ResetData();

 private:
  std::unordered_map<std::string, ReflectInfo> infos;
};

}  // namespace Core
