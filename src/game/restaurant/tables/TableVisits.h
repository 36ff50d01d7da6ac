#pragma once

#include "data/save/records/DiningTableRecord.h"
#include "engine/core/List.h"

class CustomerGroup;
class Table;
enum class OrderState : int;

// Keeps the step that the guests at each table have reached in the save, and on the next start seats them at their
// tables again at that step: an order taken is cooked, a meal served is eaten, a bill waits to be paid and a paid
// table waits for the broom. The checkpoint's judges are not kept.
class TableVisits {
 public:
  // Writes down the visit at this table as it stands now, or that it is over.
  static void Keep(Table& table);
  // Seats the guests of one record at the table. False when the table is taken, or the record names what the game
  // no longer has.
  static bool Resume(Table& table, const DiningTableRecord& visit);

  // Starts seating the guests of the last game, as the restaurant opens.
  void Begin();
  // Seats those whose table has come since (a floor is built a little later), and after a while forgets the rest.
  void Update();

 private:
  // Takes seated guests on from sitting down to the step they had reached, their bill under its number.
  static void GoOn(CustomerGroup& group, OrderState state, const engine::List<int>& dishes, int bill);
  // Takes the record out of the save, unless the table has been written down anew since.
  static void Forget(const DiningTableRecord& visit);
  void TryResume();

  engine::List<DiningTableRecord> waiting;
  int framesLeft = 0;
};
