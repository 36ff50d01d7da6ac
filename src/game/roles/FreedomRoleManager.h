#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

// Keeps the guide character alive between guides: she finishes her walk, and then passes on what the guests grumble
// about.
class FreedomRoleManager : public Korvel::ComponentManagerBase<FreedomRoleManager> {
 public:
  static void Describe(engine::Type<FreedomRoleManager>& type);

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  float moveT = 0;  // seconds of idling left
  bool isShowChat = false;
};
