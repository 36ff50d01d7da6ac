#pragma once

#include "engine/core/List.h"
#include "engine/core/Type.h"

// The travelling merchant's visit in progress, so that a game that ends during it finds him waiting again.
struct MerchantVisitRecord {
  static void Describe(engine::Type<MerchantVisitRecord>& type) {
    type.Field("rowId", &MerchantVisitRecord::rowId)
        .Field("eventIds", &MerchantVisitRecord::eventIds)
        .Field("eventIdx", &MerchantVisitRecord::eventIdx)
        .Field("happy", &MerchantVisitRecord::happy)
        .Field("stay", &MerchantVisitRecord::stay);
  }

  int rowId = 0;  // EventCustomerConfig id
  engine::List<int> eventIds;
  int eventIdx = 0;  // the question to answer next
  int happy = 0;
  float stay = 0;  // seconds left
};
