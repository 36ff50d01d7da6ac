#pragma once

#include "engine/core/TextCodec.h"

// The parts of the restaurant. Tables and saves hold these numbers.
enum class RestaurantRegion : int { None, Outdoor, Lobby, Kitchen, Room1, Room2, Room3, SecondFloor };
ENGINE_ENUM_NAMES(RestaurantRegion, None, Outdoor, Lobby, Kitchen, Room1, Room2, Room3, SecondFloor)

// What a facility slot is for. Tables hold these numbers.
enum class FacilityArea : int {
  None,
  TableChair,
  CashRegister,
  Computer,
  TableOrnament,
  DrinkCabinet,
  FloorOrnament,
  Gate,
  AirConditioner,
  Flooring,
  Wall,
  WallLamp,
  ColdDishCounter,
  Stairs,
  Carpet,
  Cooktop,
  Fridge,
  VegetableRack,
  SeafoodTank,
  PrepTable,
  ServingTable,
  WashSink,
  WallPainting,
  Sideboard,
  Parasol,
  Signboard,
  Window,
  Stage,
};
ENGINE_ENUM_NAMES(FacilityArea, None, TableChair, CashRegister, Computer, TableOrnament, DrinkCabinet, FloorOrnament,
                  Gate, AirConditioner, Flooring, Wall, WallLamp, ColdDishCounter, Stairs, Carpet, Cooktop, Fridge,
                  VegetableRack, SeafoodTank, PrepTable, ServingTable, WashSink, WallPainting, Sideboard, Parasol,
                  Signboard, Window, Stage)

// Whether guests occupy a slot. Its model changes only while it is free.
enum class FacilityState : int { Free, Using };
