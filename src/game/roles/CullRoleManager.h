#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

namespace engine {
class Figure;
}

// Lets the figure on its node be switched off while this box is out of view.
class CullRoleListener : public engine::Component {
 public:
  static void Describe(engine::Type<CullRoleListener>& type);

  engine::Rect Box() const;
  void SetVisible(bool visible);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Figure> figure_;
  engine::Vec2 m_size{1};
  float m_yOffset = 0;
};

// Spares the figures that the restaurant's camera does not see from being posed.
class CullRoleManager : public Korvel::ComponentSingleton<CullRoleManager> {
 public:
  void AddItem(CullRoleListener& listener);
  void RemoveItem(CullRoleListener& listener) { listeners_.Remove(&listener); }
  void OnUpdate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::List<engine::Ref<CullRoleListener>> listeners_;
};
