/*
 * Hands out idle objects newest first, and makes one when none is left. Objects made here go to a
 * per-run arena, which owns them and flags each as idle or in use, while the pools hold
 * references. Push sets that flag and PopExist clears it, which is how a second return is caught.
 */
#include "framework/core/pools/PoolSpawn.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeInfo.h"

namespace Core::Pool {
namespace {

// Owns everything that the pools have made.
class Arena {
 public:
  struct Entry {
    std::unique_ptr<engine::Object> object;
    bool idle = false;
  };

  engine::Object* Adopt(std::unique_ptr<engine::Object> object) {
    engine::Object* key = object.get();
    entries_[key].object = std::move(object);
    return key;
  }

  Entry* Find(const engine::Object* object) {
    const auto found = entries_.find(object);
    return found == entries_.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<const engine::Object*, Entry> entries_;
};

Arena& arena() { return engine::PerRun<Arena>(); }

}  // namespace

void PoolSpawnBase::Init(const std::type_info& itemType, int limit, int initCount) {
  if (type) return;
  type = &itemType;
  maxCount = limit;
  items.reserve(initCount);
}

engine::Object* PoolSpawnBase::Pop(Maker make) {
  if (engine::Object* idle = PopExist()) return idle;
  if (make) return arena().Adopt(std::unique_ptr<engine::Object>(make()));
  const engine::TypeInfo* registered = type ? engine::FindType(*type) : nullptr;
  if (!registered) throw engine::Error("an empty pool can only make objects of a registered type");
  return arena().Adopt(registered->Create());
}

engine::Object* PoolSpawnBase::PopExist() {
  engine::Object* item = nullptr;
  // The loop step drops the entry just read, so empty references are discarded on the way: from
  // [A, null], null goes first, then A is returned and the list is left empty.
  for (; !item && !items.empty(); items.pop_back()) item = items.back().Get();
  if (Arena::Entry* entry = arena().Find(item)) entry->idle = false;
  return item;
}

bool PoolSpawnBase::Push(engine::Object* item, bool isForcePush) {
  if (!item) return false;
  Arena::Entry* entry = arena().Find(item);
  // Arena objects answer from their flag; others have none, so the idle list is searched for them.
  if (entry ? std::exchange(entry->idle, true) : items.Contains(item)) {
    engine::Log::Error("a {} was given back to its pool twice", engine::TypeName(typeid(*item)));
    return false;
  }
  item->EndLeases();
  if (Count() >= maxCount && !isForcePush) {
    // With a limit of 64, the 65th idle object is refused and the limit becomes 80, so the next
    // one fits. A forced push skips the check and leaves the limit as it is.
    maxCount += kLimitStep;
    return false;
  }
  items.emplace_back(item);
  return true;
}

void PoolSpawnBase::Clear() {
  while (engine::Object* item = PopExist()) DestroyItem(*item);
}

engine::Object* PoolSpawnData::Pop(Maker make) {
  engine::Object* item = PoolSpawnBase::Pop(make);
  // Runs for a freshly made object as well as for a reused one.
  if (auto* pooled = dynamic_cast<IObjectPool*>(item)) pooled->OnResume();
  return item;
}

bool PoolSpawnData::Push(engine::Object* item, bool isForcePush) {
  if (auto* pooled = dynamic_cast<IObjectPool*>(item)) pooled->OnRecycle();
  // An object that no pool made has an owner of its own, who may free it under its next user.
  return arena().Find(item) && PoolSpawnBase::Push(item, isForcePush);
}

}  // namespace Core::Pool
