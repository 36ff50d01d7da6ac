#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A visit that the travelling merchant may pay.
struct EventCustomerConfig : ConfigRow<EventCustomerConfig> {
  static constexpr std::string_view kName = "EventCustomerConfig";
  static void Describe(engine::Type<EventCustomerConfig>& type);

  int customer = 0;  // CustomerConfig id of the merchant
  TextId like = 0;
  TextId hate = 0;
  int level = 0;                 // the merchant's favour level for this visit
  engine::List<int> storeevent;  // EventConfig ids
  int storeevent_num = 0;        // how many of them are played
};

// The events that a street's event squares offer.
struct EventStreetConfig : ConfigRow<EventStreetConfig> {
  static constexpr std::string_view kName = "EventStreetConfig";
  static void Describe(engine::Type<EventStreetConfig>& type);

  int level = 0;                  // MapConfig id
  engine::List<int> streetevent;  // EventConfig ids
};

// An event with choices, from the merchant or on the street.
struct EventConfig : ConfigRow<EventConfig> {
  static constexpr std::string_view kName = "EventConfig";
  static void Describe(engine::Type<EventConfig>& type);

  TextId name = 0;
  TextId des = 0;
  engine::List<int> option;  // EventQuestionConfig ids
};

// One choice of an event.
struct EventQuestionConfig : ConfigRow<EventQuestionConfig> {
  static constexpr std::string_view kName = "EventQuestionConfig";
  static void Describe(engine::Type<EventQuestionConfig>& type);

  TextId name = 0;
  engine::List<TextId> result;          // on success, on failure
  engine::List<int> reward;             // triples on success: kind, item id, count
  engine::List<int> punishment;         // the same on failure
  engine::List<int> happy;              // change of happiness on success, on failure
  int basic_probability = 0;            // in 1/10000
  engine::List<int> extra_probability;  // triples: job, base of the logarithm of its staff's score, unused
  int show_probability = 0;             // 1 shows the chance
};

// The outcome of a merchant's visit, by the happiness gathered.
struct HappyConfig : ConfigRow<HappyConfig> {
  static constexpr std::string_view kName = "HappyConfig";
  static void Describe(engine::Type<HappyConfig>& type);

  TextId name = 0;
  std::string icon;          // unused
  engine::List<int> scope;   // the first is the least happiness
  engine::List<int> reward;  // triples: kind, item id, count
  int addlikability = 0;     // favour gained with the merchant
  TextId des = 0;
};

// Chat during a stretch of a quick-time event.
struct QteTalkConfig : ConfigRow<QteTalkConfig> {
  static constexpr std::string_view kName = "QteTalkConfig";
  static void Describe(engine::Type<QteTalkConfig>& type);

  engine::List<int> progress;  // the stretch, in percent
  engine::List<TextId> talk;
};

// What a matched pair pays in the memory game.
struct CardConfig : ConfigRow<CardConfig> {
  static constexpr std::string_view kName = "CardConfig";
  static void Describe(engine::Type<CardConfig>& type);

  int time = 0;  // pays while more seconds than this remain
  ItemPairs reward;
};

}  // namespace Korvel
