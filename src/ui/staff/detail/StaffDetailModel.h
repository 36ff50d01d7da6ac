#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/IViewModel.h"

class StaffData;
namespace Korvel {
struct StaffConfig;
}

// How a staff member is looked at: as an item, which cannot be changed, or as one of the player's.
enum class StaffSource { Item = 1, Staff };

// Whom the detail panel and the star panel show.
class StaffDetailModel : public Core::UI::IViewModel {
 public:
  using Staffs = engine::List<engine::Shared<StaffData>>;

  void OnReset() override { showBtn = true; }
  void SetData(int staffId, int staffLevel, StaffSource type, int star, Staffs staffDatas = {});
  // Turns to that staff member, and keeps the type and the list.
  void TurnTo(const StaffData& staff);

  // Null for somebody who is not hired.
  engine::Shared<StaffData> Record() const;
  const Korvel::StaffConfig& Row() const;
  bool IsOwnView() const { return Type == StaffSource::Staff; }
  // The ability at the level and star that are shown.
  int Score() const;

  bool showBtn = true;
  int StaffId = 0;  // a record's id, or the row's for somebody who is not hired
  int StaffLevel = 1;
  int Star = 0;
  StaffSource Type = StaffSource::Item;
  Staffs StaffDatas;  // to page through
};
