#pragma once

#include "engine/core/List.h"
#include <memory>

#include "framework/core/boot/IFramework.h"

namespace Korvel {
struct ActivityConfig;
}

enum class AutoPopupType { ActivityFunc = 1 };

// Something that may open a panel by itself when a feature opens.
class IAutoPopup {
 public:
  virtual ~IAutoPopup() = default;
  virtual void CheckOpen(int funcId) = 0;
};

// The automatic pop-ups, asked in turn each time a feature opens. The list is filled anew at each day change.
class AutoPopupManager : public Core::IFrameworkModule {
 public:
  static void Init();

  template <std::derived_from<IAutoPopup> T>
  T& Add() {
    items.push_back(std::make_unique<T>());
    return static_cast<T&>(*items.back());
  }
  void Reset() override { items.clear(); }

  static bool IsFuncOpen(int funcId);
  // Whether the pop-up of that type and id has opened by itself already; the flags are kept in the save.
  static bool IsIsAutoShowed(int type, int id);
  static bool IsIsAutoShowed(int uniqueId);
  static void SetIsAutoShowed(int type, int id);

  int Count() const { return items.Count(); }

 protected:
  void OnAwake() override;
  void OnDispose() override;

 private:
  void OnFuncOpen(int funcId);

  engine::List<std::unique_ptr<IAutoPopup>> items;
};

// Opens an activity's panel once, through its button, when a feature that the activity lists in `popup` opens.
class ActivityPopup : public IAutoPopup {
 public:
  void CheckOpen(int funcId) override;
  static bool AutoOpenActivity(const Korvel::ActivityConfig* row, int funcId);
  static bool AutoOpenActivity(int activityId, int funcId);
};
