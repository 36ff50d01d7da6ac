#pragma once

#include <any>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "framework/core/TypeNames.h"

enum class UIlayer;

namespace Core {
class WindowNode;
}

namespace Core::UI {

class IUI;
class IWindow;

// What `game::ui()` does with windows: registered pairs of a logic and a view, opened by name, of which the topmost has
// the focus and dims the rest. The game's own screens are panels instead.
class Windows {
 public:
  // Null for a name that is not registered.
  engine::Ref<IWindow> Open(const std::string& name);
  template <class T>
  engine::Ref<T> Open() {
    return Open(ShortTypeName(typeid(T))).template As<T>();
  }
  // Opens a window that was registered as its view `T`, which is shown `param`.
  template <class T>
  engine::Ref<T> Show(std::any param = {}) {
    return ShowView(ShortTypeName(typeid(T)), std::move(param)).template As<T>();
  }
  void Hide(const std::string& name, bool doAnim = true);
  void Close(const std::string& name);
  void HideAll();
  // Sends no events.
  void CloseAll();
  // Closes the focused window, unless that has been hidden or closed before and minds the back key itself.
  bool Back();
  void EnableAutoExit(const std::string& name, bool enable);
  void Send(const std::string& name, int msgId, const std::any& para = {});

  // `None` is the layer that it was registered with.
  void SetLayer(const std::string& name, UIlayer layer);
  void SetSiblingIndex(const std::string& name, int index);
  void MoveToTop(const std::string& name) { SetSiblingIndex(name, 9999); }
  void MoveToBottom(const std::string& name) { SetSiblingIndex(name, 0); }

  // These know a window from its opening to its closing.
  engine::Ref<WindowNode> GetWindowNode(const std::string& name) const { return wins.Get(name); }
  engine::Ref<IWindow> Get(const std::string& name) const;
  bool IsLoad(const std::string& name) const { return wins.Contains(name); }
  bool IsOpen(const std::string& name) const;
  UIlayer GetWinLayer(const std::string& name) const;
  bool IsFocusView(std::string_view name) const;

 protected:
  // Closes every window, also those that `CloseAll` spares.
  void ResetWindows();
  // The windows on `layers` can hold the focus only while those are active.
  void OnLayersSwitched(UIlayer layers, bool isActive);

 private:
  engine::Ref<WindowNode> GetOrCreate(const std::string& name);
  engine::Ref<IUI> ShowView(const std::string& name, std::any param);
  engine::List<engine::Ref<WindowNode>> Closable() const;
  void SetFocus(engine::Ref<WindowNode> window);
  void RefreshFocus();

  engine::OrderedMap<std::string, std::shared_ptr<WindowNode>> everOpened_;
  engine::OrderedMap<std::string, engine::Ref<WindowNode>> wins;
  engine::Ref<WindowNode> focused_;
};

}  // namespace Core::UI
