#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Type.h"

// The settings that the web service hands out at start. Until it does, these defaults hold.
class RemoteConfig {
 public:
  // A gift code, with its items and the amount of each.
  struct CDKItem {
    static void Describe(engine::Type<CDKItem>& type);

    const std::string& Cdkey() const { return cdkey; }
    const engine::List<int>& ItemId() const { return itemId; }
    const engine::List<int>& Num() const { return num; }

    std::string cdkey;
    engine::List<int> itemId;
    engine::List<int> num;
  };

  static void Describe(engine::Type<RemoteConfig>& type);
  static RemoteConfig& Instance();
  // Replaces all settings. What the text leaves out, or all when it cannot be read, goes back to its default.
  static void SetData(std::string_view json);

  int ShopAdStarLevel() const { return shopAdStarLevel; }
  float ShopAdInterval() const { return shopAdInterval; }
  int Unselected() const { return unselected; }
  const std::string& ValidCode() const { return validCode; }
  const std::string& PatchNotes() const { return patchNotes; }
  const engine::List<CDKItem>& CDKItems() const { return cdkItems; }
  const engine::List<CDKItem>& CDKIDItems() const { return cdkIDItems; }

 private:
  bool test = false;
  int shopAdStarLevel = 8;
  float shopAdInterval = 60;
  int unselected = 3;
  std::string validCode;
  std::string patchNotes;
  engine::List<CDKItem> cdkItems;
  engine::List<CDKItem> cdkIDItems;
};
