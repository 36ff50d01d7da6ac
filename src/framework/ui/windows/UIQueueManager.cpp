/*
 * Decides whose turn it is among the registered pop-ups. Open makes a name current, AddQueue lines
 * others up behind it, and the end of a turn, through RemoveCloseWindow or FinishQueueWindow, lets
 * CheckOpen promote the next. The result is just a name, which curWindowName gives to whoever
 * shows the window.
 */
#include "framework/ui/windows/UIQueueManager.h"

#include "engine/core/Log.h"

namespace Core::UI {

void UIQueueManager::Register(const std::string& name, bool endByClose) {
  constexpr int kTopPriority = 10000;
  // The first name gets 10000, the second 9999 and so on; a repeated name keeps its first rank.
  if (!configs.TryAdd(name, {kTopPriority - configs.Count(), endByClose}))
    engine::Log::Error("重复注册 队列弹窗：{}", name);
}

void UIQueueManager::Open(std::string name) {
  current_ = std::move(name);
  isCurWindowClosed = false;
}

void UIQueueManager::AddQueue(const std::string& name) {
  if ((current_.empty() && items.empty()) || !IsQueue(name)) return;
  // This only logs: the new name still joins the queue.
  if (!current_.empty() && isCurWindowClosed) {
    engine::Log::Error("队列弹窗 ： {} 打开之后 没有执行完成操作 【所有队列弹窗 【打开】 和 【完成】 必须一一对应】",
                       current_);
  }
  items.push_back(name);
  std::ranges::stable_sort(items, {}, [this](const std::string& waiting) { return GetPriority(waiting); });
  CheckOpen();
}

void UIQueueManager::CheckOpen() {
  if (!current_.empty() || items.empty()) return;
  // Open takes its own copy of the name, so the entry can be removed afterwards.
  Open(items.back());
  items.pop_back();
}

void UIQueueManager::RemoveCloseWindow(const std::string& name) {
  if (name != current_) return;
  isCurWindowClosed = true;
  if (IsQueue(name) && !IsEndBySelf(name)) FinishQueueWindow(name);
}

void UIQueueManager::FinishQueueWindow(const std::string& name) {
  if (name != current_) return;
  current_.clear();
  isCurWindowClosed = true;
  CheckOpen();
}

void UIQueueManager::ClearQueue() {
  // Emptied first, or finishing the current window would promote the next one.
  items.clear();
  FinishQueueWindow(current_);
}

void UIQueueManager::OnDispose() {
  ClearQueue();
  ClearConfigs();
}

}  // namespace Core::UI
