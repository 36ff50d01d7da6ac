#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/states/UIState.h"

// <EUI.VisibleState target="#tick" defaultState="false"><list state="s2+s3" value="true"/></EUI.VisibleState>
namespace EUI {

// The value for a set of states.
template <class T>
struct StateInfo {
  static void Describe(engine::Type<StateInfo>& type) {
    type.Required("state", &StateInfo::state).Required("value", &StateInfo::value);
  }

  EUIStateFlag state{};
  T value{};
};

// A target and its value for each state. `Apply` writes the value; `isLocal` is a choice that some of them have.
template <class Target, class Value, void (*Apply)(Target&, const Value&, bool isLocal), bool kLocalByDefault = false>
struct ObjectStateInfo {
  static void Describe(engine::Type<ObjectStateInfo>& type) {
    type.Field("defaultState", &ObjectStateInfo::defaultState)
        .Field("target", &ObjectStateInfo::target)
        .Field("list", &ObjectStateInfo::list)
        .Field("isLocal", &ObjectStateInfo::isLocal);
  }

  // That of the first row which has every bit of the flag.
  const Value& GetStateValue(EUIStateFlag flag) const {
    if (flag == EUIStateFlag::None) return defaultState;
    for (const StateInfo<Value>& row : list) {
      if (flag == EUIStateFlag::All || (static_cast<int>(flag) & ~static_cast<int>(row.state)) == 0) return row.value;
    }
    return defaultState;
  }

  void SetState(EUIStateFlag flag) const {
    if (target) Apply(*target, GetStateValue(flag), isLocal);
  }

  // Takes the target from `root` when none is set; true when that found one.
  bool TryGetTargetFromRoot(engine::Node& root) {
    if (target) return false;
    if constexpr (std::is_same_v<Target, engine::Node>) {
      target = root;
    } else {
      target = root.GetComponent<Target>();
    }
    return static_cast<bool>(target);
  }

  Value defaultState{};
  engine::Ref<Target> target;
  engine::List<StateInfo<Value>> list;
  bool isLocal = kLocalByDefault;
};

// Several infos of one kind.
template <class Info>
struct IStateInfoMult {
  static void Describe(engine::Type<IStateInfoMult>& type) { type.Field("items", &IStateInfoMult::items); }

  void SetState(EUIStateFlag flag) const {
    for (const Info& item : items) item.SetState(flag);
  }
  bool TryGetTargetFromRoot(engine::Node&) { return false; }

  engine::List<Info> items;
};

// Carries one info, whose fields are its own in a template. Without a target it works on its own node.
template <class Info>
class UIStateComponent : public IUIStateComponent, public Info {
 public:
  static void Describe(engine::Type<UIStateComponent>& type) { type.template Base<Component>().template Base<Info>(); }
  void SetState(EUIStateFlag flag) override { Info::SetState(flag); }

 protected:
  void OnLoaded() override { this->TryGetTargetFromRoot(GetNode()); }
};

namespace Apply {
void Color(engine::Graphic& graphic, const engine::Color& color, bool);
void Color(engine::SpriteRenderer& renderer, const engine::Color& color, bool);
void Sprite(engine::Image& image, const engine::Sprite& sprite, bool);
void Sprite(engine::SpriteRenderer& renderer, const engine::Sprite& sprite, bool);
// In the parent's space when `isLocal`, else in the world.
void Position(engine::Node& node, const engine::Vec3& position, bool isLocal);
// The text is a language id when `isLocal`.
void Text(engine::Label& label, const std::string& text, bool isLocal);
void Visible(engine::Node& node, const bool& visible, bool);
}  // namespace Apply

using GraphicColorStateInfo = ObjectStateInfo<engine::Graphic, engine::Color, Apply::Color>;
using ImageSpriteStateInfo = ObjectStateInfo<engine::Image, engine::Sprite, Apply::Sprite>;
using PositionStateInfo = ObjectStateInfo<engine::Node, engine::Vec3, Apply::Position, true>;
using SpriteRenderStateInfo = ObjectStateInfo<engine::SpriteRenderer, engine::Sprite, Apply::Sprite>;
using SpriteRenderColorStateInfo = ObjectStateInfo<engine::SpriteRenderer, engine::Color, Apply::Color>;
using TextStateInfo = ObjectStateInfo<engine::Label, std::string, Apply::Text>;
using VisibleStateInfo = ObjectStateInfo<engine::Node, bool, Apply::Visible>;

using GraphicColorState = UIStateComponent<GraphicColorStateInfo>;
using ImageSpriteState = UIStateComponent<ImageSpriteStateInfo>;
using PositionState = UIStateComponent<PositionStateInfo>;
using SpriteRenderState = UIStateComponent<SpriteRenderStateInfo>;
using SpriteRenderColorState = UIStateComponent<SpriteRenderColorStateInfo>;
using TextState = UIStateComponent<TextStateInfo>;
using RichTextState = TextState;
using VisibleState = UIStateComponent<VisibleStateInfo>;
using ImageSpriteStateMul = UIStateComponent<IStateInfoMult<ImageSpriteStateInfo>>;
using SpriteRenderStateMul = UIStateComponent<IStateInfoMult<SpriteRenderStateInfo>>;
using TextStateMul = UIStateComponent<IStateInfoMult<TextStateInfo>>;
using VisibleStateMul = UIStateComponent<IStateInfoMult<VisibleStateInfo>>;

}  // namespace EUI
