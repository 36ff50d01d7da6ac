/*
 * Runs the calls that templates wrote down, finding each method by name in the type information of
 * its target.
 */
#include "engine/scene/Event.h"

#include "engine/scene/Node.h"

namespace engine {

void AuthoredAction::Describe(Type<AuthoredAction>& type) {
  type.Field("target", &AuthoredAction::target)
      .Field("method", &AuthoredAction::method)
      .Field("argument", &AuthoredAction::argument);
}

void InvokeActions(List<AuthoredAction> actions, const std::any& eventArgument) {
  for (const auto& [target, method, argument] : actions) {
    // Checked right before each call, since an earlier action may have destroyed a later target.
    if (!target) continue;
    const Ptr<const TypeInfo> type = TypeOfObject(*target);
    const Ptr<const ActionInfo> action = type->FindAction(method);
    action->call(*target, argument ? &*argument : nullptr, eventArgument);
  }
}

const TypeInfo* TypeOfObject(const Object& object) {
  // The match is on the exact dynamic type; a node is answered directly, without the look-up that
  // components need.
  return typeid(object) == typeid(Node) ? &TypeOf<Node>() : FindType(typeid(object));
}

}  // namespace engine
