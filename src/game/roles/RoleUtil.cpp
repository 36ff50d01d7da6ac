/*
 * Turns template names and person ids into active roles under a holder. Get tracks the roles it
 * makes in `roles`, and Destroy disposes a role, drops it from that list and only then gives up
 * its node. The static helpers track nothing, which leaves that to their callers.
 */
#include "game/roles/RoleUtil.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "framework/assets/Assets.h"

void RoleUtil::Describe(engine::Type<RoleUtil>& type) {
  type.Base<Component>().Required("roleHolder", &RoleUtil::roleHolder);
}

engine::Ref<engine::Node> RoleUtil::Instantiate(const std::string& name, engine::Ref<engine::Node> holder) {
  const engine::Ref<engine::Node> node = name.empty() ? nullptr : Assets::Instantiate(name);
  if (node) {
    node->SetParent(holder);
    node->SetActive(true);
  }
  return node;
}

std::string RoleUtil::TemplateOf(int personId) {
  if (const auto person = GameDataHelp::Instance().GetPersonConfigById(personId)) return person->res;
  Korvel::ConfigMgr::LogError<Korvel::PersonConfig>(personId);
  return {};
}

void RoleUtil::Keep(engine::Ref<RoleBase> role, const std::string& name, const std::string& typeName) {
  // Get passes null when the node lacks the component, so the message names both the template and
  // the type.
  if (!role) throw std::runtime_error(name + " can not find component of type " + typeName);
  roles.push_back(role);
}

void RoleUtil::Destroy(engine::Ref<RoleBase> role) {
  if (!role) return;
  role->Dispose();
  roles.Remove(role);
  Assets::Destroy(role->GetNode());
}
