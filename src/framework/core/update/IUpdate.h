#pragma once

namespace Core {

namespace Test {
class UpdateModule;
}

// One bit for each of a module's three lists.
enum class EUpdateType { Update = 2, LateUpdate = 4, FixedUpdate = 8 };

// What the three lists call. Any engine::Object with such a public method can be listed; the interfaces are for code
// that holds its items by their role.
class IUpdate {
 public:
  virtual void OnUpdate() = 0;

 protected:
  ~IUpdate() = default;
};

class ILateUpdate {
 public:
  virtual void OnLateUpdate() = 0;

 protected:
  ~ILateUpdate() = default;
};

class IFixedUpdate {
 public:
  virtual void OnFixedUpdate() = 0;

 protected:
  ~IFixedUpdate() = default;
};

// An item that keeps track of the lists that hold it.
class ISetUpdateModule {
 public:
  virtual void SetUpdateAgent(Test::UpdateModule& module, EUpdateType type) = 0;
  virtual void RemoveUpdateAgent(const Test::UpdateModule& module, EUpdateType type) = 0;

 protected:
  ~ISetUpdateModule() = default;
};

}  // namespace Core
