#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/IViewModel.h"

class StaffData;
namespace Korvel {
struct StreetBattleConfig;
}

// The kinds of street battle. Square and boss battles are fought in the cooking battle; a battle against a figure on
// the board is played in panels of its own.
enum class EnumMonopolyBattleType : int { None = 0, GridBattle = 1, RoleBattle = 2, BossBattle = 3 };

// The line-up of a cooking battle, shared by its opener, the selection panel, the rounds and the result panels.
// Six seats, two a style in style order (Cook, Efficiency, Experience): seat = style * 2 + seat number - 1.
class BattleSelectRoleModel : public Core::UI::IViewModel {
 public:
  static constexpr int kSeatCount = 6;
  static constexpr int kSeatsPerStyle = 2;

  static int SeatOf(int style, int staffIndex) { return style * kSeatsPerStyle + staffIndex - 1; }
  static int StyleOfSeat(int seat) { return seat / kSeatsPerStyle; }

  BattleSelectRoleModel();

  void SetData(engine::Ptr<const Korvel::StreetBattleConfig> cfg, int battleType, int gridId, engine::Callback call);
  // Forgets the opener; the seats and the boost stay.
  void OnReset() override;

  // The staff ids of the six seats, 0 for an empty one.
  engine::List<int> SeatIds() const;
  // Every shown and fought score is multiplied by this.
  float BoostFactor() const { return 1.0f + StimulateBoost; }

  engine::Ptr<const Korvel::StreetBattleConfig> StreetBattleCfg;
  int BattleType = 0;  // EnumMonopolyBattleType
  int GridId = 0;      // the square of a square battle, 0 for a boss
  engine::Callback Call;
  bool IsWin = false;
  // Always six entries; an empty seat holds an empty entry.
  engine::List<engine::Shared<StaffData>> selectStaffs;
  float StimulateBoost = 0;  // 0.1 is 10 %
};
