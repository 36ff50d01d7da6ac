#pragma once

#include "data/save/SavedTypes.h"

// One stack of the inventory.
struct PropsData {
  static void Describe(engine::Type<PropsData>& type);

  // The amount never goes below 0.
  void Add(int n) { num = std::max(engine::ClampToInt(int64_t{num} + n), 0); }
  engine::Shared<PropsData> CopySelf() const { return engine::MakeShared<PropsData>(*this); }

  int id = 0;
  int num = 0;
};
