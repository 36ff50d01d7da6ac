#include "online/net/NetState.h"

#include "engine/core/Time.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/LockData.h"

namespace Core::Network {
namespace {

constexpr int kPassInterval = 5;
constexpr int kMaskLockId = 1;

}  // namespace

void NetTimeOut::Add(int requestId, float seconds, engine::Delegate<void(int)> action) {
  items.push_back({.requestId = requestId, .time = seconds, .timeoutAction = std::move(action)});
}

void NetTimeOut::Remove(int requestId) {
  for (TimeOutReq& item : items) item.isRemove |= item.requestId == requestId;
}

void NetTimeOut::OnUpdate() {
  const double now = engine::Time::RealNow();
  const float elapsed = preTime <= 0 ? engine::Time::DeltaTime() : static_cast<float>(now - preTime);
  preTime = now;
  for (int i = 0; i < items.Count();) {
    items[i].time -= elapsed;
    if (!items[i].isRemove && items[i].time > 0) {
      ++i;
      continue;
    }
    const TimeOutReq due = items[i];
    items.RemoveAt(i);
    if (!due.isRemove) due.timeoutAction(due.requestId);
  }
}

NetState::NetState() { game::update().Add(&_timeOut, kPassInterval); }

void NetState::AddLockScreen(int requestId) {
  _lockScreen.insert(requestId);
  UIMask::Net().Lock(kMaskLockId);
}

void NetState::Remove(int requestId) {
  _lockScreen.erase(requestId);
  if (_lockScreen.empty()) UIMask::Net().UnlockAll();
}

}  // namespace Core::Network
