/*
 * Loads assets, builds nodes from templates, and parks or destroys those nodes. MakeInstance binds
 * the template's handle to the new node, and that record later tells Destroy whether the node came
 * from an asset and under which address to park it. Instantiate asks the pool before it loads.
 * Asynchronous loads go through Await, which ends on the load or on a cancel token looked up by
 * id; tokens, the last id and the unload routine are kept per run.
 */
#include "framework/assets/Assets.h"

#include "engine/core/PerRun.h"
#include "framework/assets/AssetRef.h"
#include "framework/assets/BundleAssetManager.h"
#include "framework/assets/TokenPool.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/pools/PoolSceneObject.h"

using Core::EAssetUnloadLevel;
using engine::AssetHandle;
using engine::Node;
using engine::Ref;
using engine::Task;
using engine::TemplateAsset;

namespace {

struct State {
  Core::TokenPool tokenPool;
  int64_t lastCancelId = 0;
  engine::RoutineHandle unload;
};

Core::TokenPool& Tokens() { return engine::PerRun<State>().tokenPool; }

AssetHandle TemplateOf(Ref<Node> instance) { return Core::AssetRefManager::Instance().objRef.GetHandle(instance); }

Ref<Node> MakeInstance(const AssetHandle& handle, Ref<Node> parent = {}) {
  const Ref<Node> instance = handle.Instantiate(parent);
  // The node now holds the handle, in slot 0 of its SceneObjectRef, where TemplateOf finds it. It
  // goes back when the node is destroyed.
  if (instance) instance->GetOrAddComponent<Core::SceneObjectRef>()->Bind(handle, 0);
  return instance;
}

// The order matters: the cache and the pool are cleared first, and the packages look for unused
// assets a frame later, so that handles given back in between count.
engine::Routine UnloadUnusedAssetsAsync() {
  Core::CacheManager::Instance().ClearCache(EAssetUnloadLevel::Normal);
  game::poolObj().Dispose();
  co_await engine::NextFrame();
  engine::AssetPackage::Default().UnloadUnused();
  engine::ResourcePackage::UnloadUnusedInAll();
}

}  // namespace

int64_t Assets::CancelId() {
  int64_t& last = engine::PerRun<State>().lastCancelId;
  // Ids run from 1 and start again at 1 after the largest value, so 0 is never handed out.
  return last = last == std::numeric_limits<int64_t>::max() ? 1 : last + 1;
}

bool Assets::IsCanCancel(int64_t id) { return Tokens().IsCanCancel(id); }

void Assets::Cancel(int64_t& id) { Tokens().Cancel(id); }

void Assets::Cancel(const int64_t& id) {
  // The other overload takes a reference it may change; the copy leaves the caller's id as it was.
  int64_t copy = id;
  Cancel(copy);
}

void Assets::Destroy(AssetHandle& handle) {
  // The caller's variable is emptied as the handle is released, so a second call with it finds
  // nothing to give back.
  if (handle.IsValid()) std::exchange(handle, {}).Release();
}

Ref<Node> Assets::Instantiate(const std::string& name, std::string_view package) {
  // A parked instance still has its template bound from when it was made, so it needs neither a
  // load nor a new binding.
  if (const Ref<Node> parked = game::poolObj().Pop(name)) return parked;
  return MakeInstance(Checked(GetPackage(package).Load<TemplateAsset>(name)));
}

Ref<Node> Assets::Instantiate(const std::string& name, Ref<Node> parent, std::string_view package) {
  // Unlike the overload without a parent, this one never returns a parked instance: it takes one
  // out, has it destroyed, and builds a new one under `parent`.
  if (const Ref<Node> parked = game::poolObj().Pop(name)) game::poolObj().DestroyOnFrame(parked);
  const Ref<Node> instance = MakeInstance(Checked(GetPackage(package).Load<TemplateAsset>(name)), parent);
  if (!instance) GameDebug::LogError("不存在预制体：" + name);
  return instance;
}

// The strings are taken by value because the coroutine may still run after the caller's own have
// gone.
Task<Ref<Node>> Assets::InstantiateAsync(std::string name, int64_t cancelId, std::string package) {
  if (const Ref<Node> parked = game::poolObj().Pop(name)) co_return parked;
  const AssetHandle handle = co_await Await(GetPackage(package).LoadAsync<TemplateAsset>(name), cancelId);
  co_return MakeInstance(handle);
}

// A node made from a template is parked, with its handle still bound, unless the level is UnCache.
// Everything else is destroyed, and a node without a template is also logged if parking was
// wanted.
void Assets::Destroy(Ref<Node> obj, EAssetUnloadLevel unloadLevel) {
  if (!obj) return;
  obj->EndSubtreeLeases();
  const bool park = unloadLevel != EAssetUnloadLevel::UnCache;
  if (const AssetHandle handle = TemplateOf(obj); park && handle) {
    game::poolObj().Push(obj.Get(), handle.Address());
    return;
  }
  game::poolObj().DestroyOnFrame(obj);
  if (park) engine::Log::Error("无法缓存 非实例化对象 ： {} ", obj->Name());
}

void Assets::DestroyAndClear(Ref<Node>& obj, EAssetUnloadLevel unloadLevel) {
  // The caller's reference is cleared before the node is parked or destroyed, so it cannot be used
  // for a node that now belongs to the pool.
  Destroy(std::exchange(obj, {}), unloadLevel);
}

bool Assets::IsFromAsset(Ref<Node> obj) { return static_cast<bool>(TemplateOf(obj)); }

std::optional<std::string> Assets::LoadBytes(std::string_view name, std::string_view package) {
  const AssetHandle handle = Load<engine::RawFile>(name, package);
  // A missing file gives nothing, while an empty file gives empty bytes, so the caller can tell
  // them apart.
  if (!handle.HasAsset()) return std::nullopt;
  return handle.Get<engine::RawFile>()->bytes;
}

Task<AssetHandle> Assets::LoadRawAsync(std::string name, int64_t cancelId, std::string package) {
  return LoadAsync<engine::RawFile>(std::move(name), cancelId, std::move(package));
}

bool Assets::Exist(std::string_view name, bool ShowLog, std::string_view packageName) {
  if (name.empty()) return false;
  const bool exists = GetPackage(packageName).Exists(name);
  if (!exists && ShowLog) engine::Log::Missing("资源不存在：{}", name);
  return exists;
}

void Assets::UnloadUnusedAssets() {
  engine::RoutineHandle& unload = engine::PerRun<State>().unload;
  // Calls made while an unload is under way join it instead of starting another.
  if (!unload.IsRunning()) unload = engine::StartRoutine(UnloadUnusedAssetsAsync());
}

engine::AssetPackage& Assets::GetPackage(std::string_view name) {
  const auto package = name.empty() ? nullptr : engine::ResourcePackage::Find(name);
  // An unknown package name falls back to the default package, just as an empty one does, without
  // a log entry.
  return package ? package->Assets() : engine::AssetPackage::Default();
}

AssetHandle Assets::Checked(AssetHandle handle) {
  if (handle.HasAsset()) return handle;
  if (!handle.Address().empty()) engine::Log::Missing("there is no asset named {}", handle.Address());
  // A failed load is given back here, so the caller has nothing to release.
  handle.Release();
  return handle;
}

Task<AssetHandle> Assets::Await(AssetHandle handle, int64_t cancelId) {
  // An id without a token waits with a fresh one that no caller holds. The wait's result tells
  // whether the token, not the load, ended it.
  engine::Wait done = handle.Done().Or(Tokens().Get(cancelId).value_or(engine::CancelToken()));
  const bool cancelled = co_await done;
  // Comes before the branch, since the token has served its purpose whether the load finished or
  // was cancelled.
  Tokens().RecycleToken(cancelId);
  if (!cancelled) co_return Checked(handle);
  // The caller gets an empty handle and could not give this one back itself.
  handle.Release();
  co_return AssetHandle();
}

// The node gets one holder component for each kind, and `index` picks its slot; for a texture, 0
// is the sprite and 1 the override. Binding to a slot again gives back the handle bound there
// before.
void Assets::AddAssetRefHolder(Node& holder, const AssetHandle& handle, HolderKind kind, int index) {
  switch (kind) {
    case HolderKind::Texture: return holder.GetOrAddComponent<Core::TextureRef>()->Bind(handle, index);
    case HolderKind::Audio: return holder.GetOrAddComponent<Core::AudioRef>()->Bind(handle, index);
    case HolderKind::Other: return holder.GetOrAddComponent<Core::AssetRef>()->Bind(handle, index);
  }
}
