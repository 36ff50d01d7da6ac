#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kMainScene = "Main";

// Runs the start-up tasks by ascending priority, those of one priority side by side, and then removes its node and
// the loading screen under it.
class Launcher : public Korvel::ComponentSingleton<Launcher> {
 public:
  // One step of the start-up. The launcher runs those on its own node.
  class Task : public engine::Component {
   public:
    static void Describe(engine::Type<Task>& type);

    virtual engine::Routine Execute() = 0;
    int priority() const { return m_priority; }
    bool forbid() const { return m_forbid; }

    bool IsDone = false;

   private:
    int m_priority = 0;
    bool m_forbid = false;
  };

 protected:
  void Awake() override;
  void Start() override { StartRoutine(Running()); }

 private:
  engine::Routine Running();

  engine::List<engine::Ref<Task>> m_tasks;
};

// Makes a template's instance once in a run and keeps it across scenes, however often its own scene is loaded.
class LastingServices : public engine::Component {
 public:
  static void Describe(engine::Type<LastingServices>& type);

 protected:
  void Awake() override;

 private:
  std::string templateName;
};

// Shows the panel that the world's bubbles and bars live on, when the main scene starts.
class GameLogicStart : public engine::Component {
 protected:
  void Start() override;
};
