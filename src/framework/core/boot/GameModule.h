#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "framework/core/boot/IFramework.h"

namespace engine {
class Node;
}

namespace Core {

class IFrameworkComponent;
class ReflectModule;

// The registry of the framework's components and modules, by their concrete types.
class GameModule {
 public:
  using Pieces = engine::OrderedMap<std::type_index, engine::Ref<IFramework>>;

  // Registers the components on and below `root`, awake or not. Only the first call of a run does anything.
  static void Init(const engine::Node& root);
  // The same for the node named "GameFramework".
  static void Init();

  // A second piece of a registered type is refused with an error.
  static void Add(IFramework* piece);
  // Ends the piece and takes it out.
  static void Remove(IFramework* piece);
  // Ends every piece; they stay registered.
  static void Destroy();

  static bool Contain(const std::type_info& type) { return Find(type) != nullptr; }
  template <class T>
  static bool Contain() {
    return Contain(typeid(T));
  }

  // The piece of exactly this type. A missing module is made; a missing component gives null.
  template <class T>
  static engine::Ref<T> Get() {
    IFramework* piece = Find(typeid(T));
    return piece ? dynamic_cast<T*>(piece) : Create<T>();
  }
  template <class T>
  static engine::Ref<T> Add() {
    return Get<T>();
  }
  template <class T>
  static engine::Ref<T> Create() {
    if constexpr (std::derived_from<T, IFrameworkModule>) {
      return static_cast<T&>(Adopt(std::make_unique<T>()));
    } else {
      return {};
    }
  }

  // The first piece that is a `T`, which may be a base or an interface; null when there is none.
  template <class T>
  static engine::Ref<T> GetModule() {
    return dynamic_cast<T*>(FindKind(typeid(T), [](IFramework& piece) { return !!dynamic_cast<T*>(&piece); }));
  }
  // The same, with an error in the log when there is none.
  template <class T>
  static engine::Ref<T> Expect() {
    const engine::Ref<T> piece = GetModule<T>();
    if (!piece) ReportMissing(typeid(T));
    return piece;
  }

  static const Pieces& GetComponents();
  static ReflectModule& reflect();

 private:
  static IFramework* Find(const std::type_info& type);
  static IFramework* FindKind(const std::type_info& type, bool (*matches)(IFramework&));
  static IFrameworkModule& Adopt(std::unique_ptr<IFrameworkModule> module);
  static void ReportMissing(const std::type_info& type);
};

// The components that the game manager calls every frame, in the order they woke.
class ModuleUpdateManager {
 public:
  // Does nothing unless the component is an update module.
  static void AddUpdateModule(IFrameworkComponent& component);
  static void Update();
};

}  // namespace Core
