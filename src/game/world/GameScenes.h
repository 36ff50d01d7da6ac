#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "framework/core/Game.h"

// One of the places that the player can be in.
class IGameScene {
 public:
  virtual ~IGameScene() = default;

  void Enter() { OnShow(); }
  void Exit() { OnHide(); }

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
};

// The restaurant.
class MainScene : public IGameScene {
 protected:
  void OnShow() override;
};

// The street's board.
class MonopolyScene : public IGameScene {
 protected:
  void OnShow() override;
};

// Takes the player from one place to another; `game::gameScene()` is the way to it.
class GameSceneManager {
 public:
  template <class T>
  void Enter() {
    if (_curScene) _curScene->Exit();
    _curScene = &GetScene<T>();
    _curScene->Enter();
  }
  template <class T>
  void Exit() {
    GetScene<T>().Exit();
  }
  template <class T>
  T& GetScene() {
    std::unique_ptr<IGameScene>& scene = _scenes[typeid(T)];
    if (!scene) scene = std::make_unique<T>();
    return static_cast<T&>(*scene);
  }
  IGameScene* curScene() const { return _curScene; }

 private:
  engine::OrderedMap<std::type_index, std::unique_ptr<IGameScene>> _scenes;
  IGameScene* _curScene = nullptr;
};
