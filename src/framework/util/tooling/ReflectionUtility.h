#pragma once

#include <functional>
#include <unordered_set>

#include "engine/core/Type.h"

// Questions about types at run time, answered from their field lists. These are constants of the program, so nothing
// is cached. A described field counts as public; an action is a method.
namespace Korvel::ReflectionUtility {

using engine::FieldInfo;
using engine::List;
using engine::Object;
using engine::TypeInfo;

// The game is one program: every registered type belongs to the module of this name.
inline constexpr std::string_view kModuleName = "bistro";

const TypeInfo* GetType(std::string_view dll, std::string_view name);
// The type of a live object; throws unless it is registered.
const TypeInfo& TypeOf(const Object& obj);
List<std::string> GetAllComponentNames();
// False for `c` itself.
bool IsSubclassOf(const TypeInfo& type, const TypeInfo& c);

// The type's fields, those of its bases first.
inline List<FieldInfo> GetFields(const TypeInfo& type) { return type.Fields(); }
inline const FieldInfo* GetField(const TypeInfo& type, std::string_view name) { return type.FindField(name); }
inline List<FieldInfo> GetPublicFields(const TypeInfo& type) { return GetFields(type); }
inline List<FieldInfo> GetPublicFields(const Object& obj) { return GetFields(TypeOf(obj)); }
inline List<FieldInfo> GetSerializeFields(const TypeInfo& type) { return GetFields(type); }
inline List<FieldInfo> GetSerializeFields(const Object& obj) { return GetFields(TypeOf(obj)); }
// The type's fields and then those of each base again, so an inherited field is listed once for each level.
List<FieldInfo> GetAllFields(const TypeInfo* type);
List<std::string> GetFieldNames(const TypeInfo* type);
// Of the actions that take no argument.
List<std::string> GetMethodNames(const TypeInfo& type);

// The live targets of the object's references and lists of references, in field order. Fields whose references are
// of one of the `skipped` types are left out.
List<Object*> ReferencedObjects(Object& root, std::initializer_list<const std::type_info*> skipped);

// Walks depth first through the references from `root` to objects of types derived from `T`; a field declared as
// plain `T` does not count. Each object gets `beforeAction`, is walked if `ifRecursionChild` allows, and gets `action`.
template <class T>
void RecursionSubclass(Object* root, const std::function<bool(T&)>& ifRecursionChild,
                       const std::function<void(T&)>& beforeAction, const std::function<void(T&)>& action,
                       bool recursionReference = true) {
  if (!root || !recursionReference) return;
  for (Object* object : ReferencedObjects(*root, {&typeid(engine::Ref<T>), &typeid(engine::Ref<Object>)})) {
    T* value = dynamic_cast<T*>(object);
    if (!value) continue;
    if (beforeAction) beforeAction(*value);
    if (!ifRecursionChild || ifRecursionChild(*value))
      RecursionSubclass(object, ifRecursionChild, beforeAction, action);
    if (action) action(*value);
  }
}

// Adds each `T` that the walk reaches, once, and after those that it reaches itself.
template <class T>
void GetAllReferenceInstance(List<engine::Ref<T>>* list, Object* root, bool recursionReference = true) {
  if (!list) return;
  // An object is only listed when it is left, so cycles need a record of the objects that were entered.
  std::unordered_set<T*> entered;
  const auto enter = [&](T& value) { return !list->Contains(&value) && entered.insert(&value).second; };
  const auto leave = [&](T& value) {
    if (!list->Contains(&value)) list->push_back(value);
  };
  RecursionSubclass<T>(root, enter, {}, leave, recursionReference);
}

}  // namespace Korvel::ReflectionUtility

namespace Korvel::Util {

using TypeCallback = std::function<void(const engine::TypeInfo& type, std::string_view module)>;

// Hands each type of the module to each of the callbacks.
void LoadAssembly(std::string_view ab, const engine::List<TypeCallback>& call);

}  // namespace Korvel::Util
