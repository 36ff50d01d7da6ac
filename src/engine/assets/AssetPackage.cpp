#include "engine/assets/AssetPackage.h"

#include <chrono>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Content.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

constexpr std::string_view kRawKinds[] = {"tables", "settings"};
constexpr std::string_view kAllKinds[] = {"templates", "art",     "audio", "tables",
                                          "scenes",    "figures", "clips", "settings"};

}  // namespace

// One asset. Its references are counted by the claims that share it.
struct AssetHandle::Entry {
  std::any (*load)(std::string_view);
  std::any asset;
};

struct AssetHandle::Claim {
  void Finish() {
    done = true;
    if (entry && !entry->asset.has_value()) Guard("loading an asset", [this] { entry->asset = entry->load(address); });
  }

  std::string address;
  std::shared_ptr<Entry> entry;
  bool done = false;
};

std::any AssetLoader<AudioClip>::Load(std::string_view name) {
  const AudioClip clip = AudioClip::Find(name);
  return clip ? clip : std::any();
}

std::any AssetLoader<Sprite>::Load(std::string_view name) {
  const Sprite sprite = Sprite::Find(name);
  return sprite ? sprite : std::any();
}

std::any AssetLoader<TemplateAsset>::Load(std::string_view name) {
  const Ref<Node> tree = Templates::Load(name);
  return tree ? TemplateAsset{tree} : std::any();
}

std::any AssetLoader<RawFile>::Load(std::string_view name) {
  for (const std::string_view kind : kRawKinds) {
    if (const auto file = Content::Find(kind, name)) return RawFile{Content::Read(*file)};
  }
  return {};
}

bool AssetHandle::IsValid() const { return claim_ && claim_->entry; }

bool AssetHandle::IsDone() const { return !IsValid() || claim_->done; }

const std::string& AssetHandle::Address() const {
  if (!claim_) ThrowNullAccess();
  return claim_->address;
}

const std::any* AssetHandle::Asset() const {
  return IsValid() && claim_->done && claim_->entry->asset.has_value() ? &claim_->entry->asset : nullptr;
}

Ref<Node> AssetHandle::Instantiate(Ref<Node> parent) const {
  const TemplateAsset* asset = Get<TemplateAsset>();
  return asset ? asset->tree->Clone(parent) : nullptr;
}

Wait AssetHandle::Done() const {
  return WaitUntil([handle = *this] { return handle.IsDone(); });
}

void AssetHandle::Release() const {
  if (claim_) claim_->entry.reset();
}

AssetPackage& AssetPackage::Default() { return PerRun<AssetPackage>(); }

bool AssetPackage::Exists(std::string_view name) const {
  const std::string_view file = name.substr(0, name.find('#'));
  return std::any_of(std::begin(kAllKinds), std::end(kAllKinds),
                     [&](std::string_view kind) { return Content::Find(kind, file).has_value(); });
}

int AssetPackage::ReferenceCount(std::string_view name) const {
  int count = 0;
  for (const auto& [key, entry] : entries_) {
    if (key.first == name) count += static_cast<int>(entry.use_count()) - 1;
  }
  return count;
}

void AssetPackage::UnloadUnused() {
  std::erase_if(entries_, [](const auto& named) { return named.second.use_count() == 1; });
}

AssetHandle AssetPackage::Open(std::string_view name, std::type_index type, Loader load, bool later) {
  std::shared_ptr<AssetHandle::Entry>& entry = entries_[{std::string(name), type}];
  if (!entry) entry = std::make_shared<AssetHandle::Entry>(load);
  AssetHandle handle;
  handle.claim_ = std::make_shared<AssetHandle::Claim>(std::string(name), entry);
  if (later) {
    if (loading_.empty()) Loop::On(Phase::Services).Add({this, &AssetPackage::FinishLoads});
    loading_.push_back(handle);
  } else {
    handle.claim_->Finish();
  }
  return handle;
}

void AssetPackage::FinishLoads() {
  using std::chrono::steady_clock;
  const auto start = steady_clock::now();
  for (size_t due = loading_.size(); due > 0; --due) {
    const AssetHandle handle = loading_.front();
    loading_.erase(loading_.begin());
    handle.claim_->Finish();
    if (timeSlice_ && steady_clock::now() - start >= std::chrono::milliseconds(*timeSlice_)) break;
  }
  if (loading_.empty()) Loop::On(Phase::Services).Remove({this, &AssetPackage::FinishLoads});
}

}  // namespace engine
