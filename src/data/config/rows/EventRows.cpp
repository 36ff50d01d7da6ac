/*
 * Pairs string names with members of the event and mini-game row structs. Each Describe gets a
 * Type made for its own struct and adds one name and member pointer per Field call, chained on
 * what the previous call returned. No row is read and no state is kept here. The visit and street
 * rows list EventConfig ids, and an event's options list EventQuestionConfig ids.
 */
#include "data/config/rows/EventRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void EventCustomerConfig::Describe(engine::Type<EventCustomerConfig>& type) {
  // The struct does not declare id; it inherits it through ConfigRow, so this member pointer names
  // a base class member.
  type.Field("id", &EventCustomerConfig::id)
      .Field("customer", &EventCustomerConfig::customer)
      .Field("like", &EventCustomerConfig::like)
      .Field("hate", &EventCustomerConfig::hate)
      .Field("level", &EventCustomerConfig::level)
      .Field("storeevent", &EventCustomerConfig::storeevent)
      .Field("storeevent_num", &EventCustomerConfig::storeevent_num);
}

void EventStreetConfig::Describe(engine::Type<EventStreetConfig>& type) {
  type.Field("id", &EventStreetConfig::id)
      .Field("level", &EventStreetConfig::level)
      .Field("streetevent", &EventStreetConfig::streetevent);
}

void EventConfig::Describe(engine::Type<EventConfig>& type) {
  type.Field("id", &EventConfig::id)
      .Field("name", &EventConfig::name)
      .Field("des", &EventConfig::des)
      .Field("option", &EventConfig::option);
}

void EventQuestionConfig::Describe(engine::Type<EventQuestionConfig>& type) {
  // A basic_probability of 2500 is a 25% chance. The rewards are flat lists read in threes, so {1,
  // 20, 3, 1, 21, 5} holds two entries: 3 of item 20 and 5 of item 21.
  type.Field("id", &EventQuestionConfig::id)
      .Field("name", &EventQuestionConfig::name)
      .Field("result", &EventQuestionConfig::result)
      .Field("reward", &EventQuestionConfig::reward)
      .Field("punishment", &EventQuestionConfig::punishment)
      .Field("happy", &EventQuestionConfig::happy)
      .Field("basic_probability", &EventQuestionConfig::basic_probability)
      .Field("extra_probability", &EventQuestionConfig::extra_probability)
      .Field("show_probability", &EventQuestionConfig::show_probability);
}

void HappyConfig::Describe(engine::Type<HappyConfig>& type) {
  type.Field("id", &HappyConfig::id)
      .Field("name", &HappyConfig::name)
      .Field("icon", &HappyConfig::icon)
      .Field("scope", &HappyConfig::scope)
      .Field("reward", &HappyConfig::reward)
      .Field("addlikability", &HappyConfig::addlikability)
      .Field("des", &HappyConfig::des);
}

void QteTalkConfig::Describe(engine::Type<QteTalkConfig>& type) {
  type.Field("id", &QteTalkConfig::id).Field("progress", &QteTalkConfig::progress).Field("talk", &QteTalkConfig::talk);
}

void CardConfig::Describe(engine::Type<CardConfig>& type) {
  // The bound is strict: a time of 30 pays with 31 seconds left but not with 30.
  type.Field("id", &CardConfig::id).Field("time", &CardConfig::time).Field("reward", &CardConfig::reward);
}

}  // namespace Korvel
