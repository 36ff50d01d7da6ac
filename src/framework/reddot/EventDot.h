#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/EventKey.h"
#include "framework/core/events/EventManager.h"

namespace engine {
class Node;
}

// A dot that is on while a condition holds. It looks when it is enabled, and again whenever one of the events that can
// change the condition is sent; it hears none while it is disabled.
class EventDot : public engine::Component {
 protected:
  // Whether the dot is to be on.
  virtual bool IsLit() const = 0;
  // Names the events to hear, with `Hear`.
  virtual void HearEvents() = 0;
  // Something that the condition depends on may have changed: the dot looks at once. A dot whose condition is dear to
  // work out, and whose events come often, may look later instead.
  virtual void OnChange() { Look(); }

  void Look();

  template <class... Values>
  void Hear(Core::EventKey<Values...> event) {
    game::event().Add(this, event, {this, &EventDot::OnChange});
  }
  // Only the sends whose value `matters`.
  template <class Value, class Matters>
  void Hear(Core::EventKey<Value> event, Matters matters) {
    game::event().Add(this, event, {this, [this, matters](const Value& value) {
                                      if (matters(value)) OnChange();
                                    }});
  }

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Node> dot;
};
