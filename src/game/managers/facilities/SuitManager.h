#pragma once

#include <optional>
#include <string>

#include "framework/core/singletons/ComponentSingleton.h"

// A named set of facilities.
struct FacilitySuitData {
  void FormatData(std::string newTitle, engine::List<int> ids) { *this = {std::move(newTitle), std::move(ids)}; }
  void SetTitle(std::string value) { title = std::move(value); }
  void SetValue(engine::List<int> ids) { facilityId = std::move(ids); }

  std::string title;
  engine::List<int> facilityId;
};

// Furnishes a region with a suit: a set of facilities that are bought and put in use together.
class SuitManager : public Korvel::ComponentSingleton<SuitManager> {
 public:
  // True only within ApplySuit.
  bool IsLoading() const { return isLoading; }
  void ApplySuit(int suitId, std::optional<engine::Vec3> flyFrom = {});

 private:
  bool isLoading = false;
};
