#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The keys that mean something to the game. Back is Escape on a keyboard.
// Keys that the game or a text field acts on; the last three are the usual shortcuts with Ctrl.
enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Space, SelectAll, Copy, Cut };

// One thing that the player did.
struct InputEvent {
  enum class Kind { Press, Move, Release, Cancel, Pinch, Key, Text };

  Kind kind = Kind::Move;
  Vec2 position{0, 0};  // of the pointer, whatever the kind
  float pinch = 0;
  Key key = Key::None;
  bool shift = false;  // held with the key: a caret's move then extends the selection
  bool word = false;   // Ctrl held with the key: a caret's move or an erase goes a whole word
  std::string text = {};
};

// The one pointer and the keyboard. The window or a play script feeds events in; the next frame begins by handing them,
// in order, to the widgets and then to the gestures. Positions are design pixels from the screen's lower left corner.
class Input {
 public:
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release(Vec2 position);
  // Ends a press without a click, as when the window loses the focus.
  static void Cancel();
  // Two fingers moving apart by `pixels`, or together when negative. Over a scroll view it scrolls, as a wheel does.
  static void Pinch(float pixels);
  static void PressKey(Key key, bool shift = false, bool word = false);
  static void Type(std::string_view text);

  // Delivers what was fed since the last frame. The frame loop calls it.
  static void Dispatch();

  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  // Whether it happened in this frame. A key that a text input took does not count.
  static bool PointerWentDown();
  static bool PointerWentUp();
  // Real seconds since the pointer last went down or up, and since it last went down, as of the event being handled;
  // very many before the first touch.
  static double SecondsSinceTouch();
  static double SecondsSincePress();
  // Real seconds since the pointer last moved with nothing pressed, as a mouse does over the screen, if it has since
  // the last touch; else none, as for a finger, which moves only while it is down.
  static std::optional<double> SecondsSinceHover();
  static bool KeyWentDown(Key key);
};

}  // namespace engine
