#pragma once

#include "engine/core/Type.h"

namespace Korvel {

// A named block of authored data. Assets refer to each other by Ref, and their types are registered.
class DataAsset : public engine::Object {
 public:
  static void Describe(engine::Type<DataAsset>& type) { type.Field("name", &DataAsset::name); }

  std::string name;
};

// Makes and copies data assets. What it makes lives to the end of the run.
namespace ScriptableUtility {

// A new asset named after its type. Throws unless that is a kind of `kind`.
engine::Ref<DataAsset> CreateInstance(const engine::TypeInfo& tp, const engine::TypeInfo& kind);

template <class T>
engine::Ref<T> CreateInstance(const engine::TypeInfo& tp = engine::TypeOf<T>()) {
  return CreateInstance(tp, engine::TypeOf<T>()).template As<T>();
}

// Copies the asset and every asset that it reaches, each once; the copies refer to each other. Their lists of assets
// lose the entries that are not set.
engine::Ref<DataAsset> Instantiate0(DataAsset& source);

template <class T>
engine::Ref<T> Instantiate(T& source) {
  return Instantiate0(source).template As<T>();
}

}  // namespace ScriptableUtility
}  // namespace Korvel
