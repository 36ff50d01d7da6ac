#pragma once

#include "framework/core/TypeNames.h"
#include "framework/core/singletons/SingletonComponent.h"
#include "game/roles/RoleBase.h"

// Makes the roles that take no part in the restaurant's business, such as passers-by.
class RoleUtil : public SingletonComponent<RoleUtil> {
 public:
  static void Describe(engine::Type<RoleUtil>& type);

  // An active instance of a role's template, pooled or new, under `holder`; null when there is no such template.
  static engine::Ref<engine::Node> Instantiate(const std::string& name, engine::Ref<engine::Node> holder);
  // The template of a person; empty, and logged, for an unknown one.
  static std::string TemplateOf(int personId);

  // Null when there is no such template; throws when it is not a `T`'s.
  template <class T>
  engine::Ref<T> Get(const std::string& name) {
    const engine::Ref<engine::Node> node = Instantiate(name, roleHolder);
    if (!node) return {};
    const engine::Ref<T> role = node->GetComponent<T>();
    Keep(role, name, Core::ShortTypeName(typeid(T)));
    return role;
  }
  template <class T>
  engine::Ref<T> Get(int personId) {
    return Get<T>(TemplateOf(personId));
  }
  void Destroy(engine::Ref<RoleBase> role);

 private:
  void Keep(engine::Ref<RoleBase> role, const std::string& name, const std::string& typeName);

  engine::List<engine::Ref<RoleBase>> roles;
  engine::Ref<engine::Node> roleHolder;
};
