#pragma once

#include "engine/core/Type.h"

// How fond one kind of guest has grown of the restaurant: a record of the save.
class CustomerData {
 public:
  static void Describe(engine::Type<CustomerData>& type);

  CustomerData() = default;
  explicit CustomerData(int customerId) : id(customerId) {}

  int Id() const { return id; }
  // From 0.
  int FavoLv() const { return favoLv; }
  int FavoExp() const { return favoExp; }
  // The highest level whose reward has been taken.
  int MarkLv() const { return markLv; }

  bool IsMaxLv() const;
  // Does nothing at the highest level.
  void AddFavoExp(int exp);
  // What a favourite dish adds to its score for this guest.
  int GetFavoScore() const;
  bool CanGetReward() const;
  // Grants the next reward; false when none is due.
  bool GetReward();

 private:
  int id = 0;
  int favoLv = 0;
  int favoExp = 0;
  int markLv = 0;
};
