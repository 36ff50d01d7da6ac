/*
 * Runs the start-up tasks found under the launcher's node, group by group, and destroys the node
 * after the last group. Awake collects and sorts the tasks, and Running depends on that order to
 * form its groups. Two small components beside it create lasting nodes and show the HUD panel.
 */
#include "online/launcher/Launcher.h"

#include "engine/scene/Templates.h"
#include "framework/ui/panels/UIManager.h"
#include "online/launcher/GameRestart.h"

using namespace engine;

void Launcher::Task::Describe(Type<Task>& type) {
  type.Base<Component>().Field("priority", &Task::m_priority).Field("forbid", &Task::m_forbid);
}

void Launcher::Awake() {
  ComponentSingleton::Awake();
  GetNode().KeepAcrossScenes();
  m_tasks = GetNode().GetComponentsInChildren<Task>();
  // A stable sort keeps tasks of equal priority in the order in which they were found.
  std::stable_sort(m_tasks.begin(), m_tasks.end(),
                   [](Ref<Task> a, Ref<Task> b) { return a->priority() < b->priority(); });
}

Routine Launcher::Running() {
  while (RestartGameController::Instance().IsRestarting()) co_await NextFrame();

  // The inner loop moves i on. With priorities 0, 0 and 5, the first pass starts two tasks and the
  // second pass one.
  for (int i = 0; i < m_tasks.Count();) {
    List<RoutineHandle> group;
    for (const int priority = m_tasks[i]->priority(); i < m_tasks.Count() && m_tasks[i]->priority() == priority; ++i) {
      Task& task = *m_tasks[i];
      if (!task.forbid() && !task.IsDone) group.push_back(StartRoutine(task.Execute()));
    }
    // These routines are already running side by side, so waiting for them in turn takes only as
    // long as the slowest.
    for (const RoutineHandle& routine : group) {
      while (routine.IsRunning()) co_await NextFrame();
    }
  }
  GetNode().Destroy();
}

void LastingServices::Describe(Type<LastingServices>& type) {
  type.Base<Component>().Required("source", &LastingServices::templateName);
}

void LastingServices::Awake() {
  struct Made {
    OrderedMap<std::string, Ref<Node>> byName;
  };
  // The lookup adds an empty entry for a new name, which counts as not made yet.
  if (PerRun<Made>().byName[templateName]) return;
  const Ref<Node> services = Templates::Instantiate(templateName);
  services->SetName(templateName);
  services->KeepAcrossScenes();
  PerRun<Made>().byName[templateName] = services;
}

void GameLogicStart::Start() {
  Korvel::UIManager::Instance().Show("HudsPanel",
                                     {.layer = Korvel::PanelLayer::kHud, .useMask = false, .exclusive = false});
}
