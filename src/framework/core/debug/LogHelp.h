#pragma once

#include "engine/scene/Component.h"

namespace Korvel {

// An on-screen log console for developers. A double tap opens and closes it; it filters the messages by kind, shows the
// stack of the one that is tapped, and saves them to a file.
class LogHelp : public engine::Component {
 public:
  // Each kind's number is its bit in a filter.
  enum class LogType { Error, Assert, Warning, Log, Exception };

  struct LogMsg {
    // False while it has never been drawn.
    bool Contains(engine::Vec2 position) const;

    std::string condition;
    std::string stackTrace;  // with the message as its first line
    LogType type;
    engine::Rect rect;  // where it was last drawn, from the screen's top left corner
  };

  static constexpr int kAll = -1;
  static constexpr int MaskOf(LogType type) { return 1 << static_cast<int>(type); }
  static engine::Color LogCloor(LogType type);

  // Records plain messages and errors; the other kinds are ignored.
  void DrawLog(std::string_view message, std::string_view stackTrace, LogType type);
  void SelectMsg(engine::Vec2 position);
  void ClearLogMsgList(int mask);
  // Writes the matching messages, newest first, to "log_<time>.txt" in the data folder; nothing when there are none.
  void Save(int mask) const;

  const engine::List<LogMsg>& Messages() const { return logShowMsg; }

  int showType = kAll;
  bool isDrawGUI = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void OnMessage(engine::LogKind kind, std::string_view message);
  bool IsDoubleTap();
  void Scroll();
  void DrawToolbar();
  bool DrawButton(float& x, const std::string& label, bool selected);
  void DrawMessages();

  engine::List<LogMsg> logShowMsg;
  int select = -1;  // the message whose stack shows
  float scrollPosition = 0;
  engine::Vec2 lastPointer_;
  std::optional<double> lastTapTime_;
};

}  // namespace Korvel
