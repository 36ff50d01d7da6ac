#pragma once

#include "framework/core/singletons/SingletonComponent.h"

// An inspection aid: a list of the events that have listeners.
class EventManagerComponent : public SingletonComponent<EventManagerComponent> {
 public:
  struct Entry {
    int id;
    int usedCount;
  };

  static void Describe(engine::Type<EventManagerComponent>& type);

  // Refills the list, by ascending id.
  void ShowEvents();

  engine::List<Entry> list;
};

// Measures the event bus by hand, in a developer's scene.
class TestEvent : public engine::Component {
 public:
  static void Describe(engine::Type<TestEvent>& type);

  // Each repeats its operation `loopCount` times, and logs the time and memory that it took.
  void Test();
  void Add();

  int loopCount = 10;

 protected:
  void Start() override;

 private:
  void OnNetConnect(int heroId, bool testBool);
  void OnNetConnect1() {}
  void Measure(std::string_view label, const engine::Callback& operation) const;

  int _heroId = 0;
  bool _testBool = false;
};
