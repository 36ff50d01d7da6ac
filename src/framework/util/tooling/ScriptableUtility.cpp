/*
 * Creates data assets by type and deep-copies graphs of them. CreateInstance hands each new object
 * to a per-run store that owns it, so callers hold only references. Instantiate0 collects the
 * reachable assets, makes a blank copy of each, then fills in the fields.
 */
#include "framework/util/tooling/ScriptableUtility.h"

#include "engine/core/PerRun.h"
#include "framework/util/tooling/ReflectionUtility.h"

namespace Korvel::ScriptableUtility {
namespace {

using engine::List;
using engine::Object;
using engine::Ref;
using engine::TypeInfo;
using engine::ValueType;

struct MadeAssets {
  std::vector<std::unique_ptr<Object>> assets;
};

// Rebuilds the list from its live targets, in order: [a, null, b] becomes [a, b]. The targets are
// gathered first because Clear discards the entries.
void DropUnsetReferences(const ValueType& type, void* list) {
  if (type.GetKind() != ValueType::Kind::List || type.Item().GetKind() != ValueType::Kind::Reference) return;
  List<Object*> targets;
  type.ForEach(list, [&](std::string_view, const void* item) { targets.push_back(type.Item().Target(item)); });
  type.Clear(list);
  for (Object* target : targets) {
    if (target) type.Item().SetTarget(type.Add(list), target);
  }
}

}  // namespace

Ref<DataAsset> CreateInstance(const TypeInfo& tp, const TypeInfo& kind) {
  std::unique_ptr<Object> object = tp.Create();
  const Ref<DataAsset> asset = dynamic_cast<DataAsset*>(object.get());
  // On a throw, the unique_ptr still owns the object and frees it.
  if (!asset || !tp.IsA(&kind)) throw engine::Error(tp.Name() + " is not the kind of data asset asked for");
  asset->name = tp.Name();
  engine::PerRun<MadeAssets>().assets.push_back(std::move(object));
  return asset;
}

Ref<DataAsset> Instantiate0(DataAsset& source) {
  List<Ref<DataAsset>> sources{source};
  ReflectionUtility::GetAllReferenceInstance(&sources, &source);

  // Every copy must exist before fields are copied, or cycles and forward references would have
  // nothing to point to.
  engine::OrderedMap<Object*, Object*> copies;
  for (const Ref<DataAsset>& asset : sources) {
    const TypeInfo& type = ReflectionUtility::TypeOf(*asset);
    const Ref<DataAsset> copy = CreateInstance(type, type);
    copy->name = asset->name;
    copies[asset.Get()] = copy.Get();
  }

  // A target that was not copied maps to itself, so the copy shares it with the source.
  const auto redirect = [&](Object* target) { return copies.Get(target, target); };
  for (const auto& [asset, copy] : copies) {
    const TypeInfo& type = ReflectionUtility::TypeOf(*asset);
    void* record = TypeInfo::RecordOf(*copy);
    type.CopyFields(record, TypeInfo::RecordOf(*asset), redirect);
    for (const engine::FieldInfo& field : type.Fields()) DropUnsetReferences(*field.type, field.In(record));
  }
  return static_cast<DataAsset*>(copies.At(&source));
}

}  // namespace Korvel::ScriptableUtility
