#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

namespace Korvel {
struct CustomerConfig;
struct EventConfig;
struct EventCustomerConfig;
struct EventQuestionConfig;
struct EventStreetConfig;
struct HappyConfig;
struct PersonConfig;
struct SkinConfig;
}  // namespace Korvel

// One visit of the travelling merchant, or one event of a street square: the chain of questions, the chances of the
// current question's options, the merchant's happiness and what each answer pays. The panels show it and drive it.
class TravellingMerchant {
 public:
  enum class EventType : int { MainLine = 0, Street = 1 };

  // What the shop lends a visit when it brings the merchant in.
  struct Visit {
    int happy = 0;
    float waitTime = 0;
    engine::Vec2 birthPosition{0};
    engine::Vec2 standPosition{0};
  };

  static constexpr int kChanceScale = 10000;
  static constexpr int kMaxHappy = 100;
  static constexpr int kRewardItem = 1;   // a reward triple's kind for the player's bag
  static constexpr int kRewardEnemy = 2;  // a reward triple's kind for the street rival

  // A visit at the restaurant. The row must leave at least one event (the shop's pool sees to it).
  TravellingMerchant(const Korvel::EventCustomerConfig& row, const Visit& visit);
  // A single event of a street square.
  explicit TravellingMerchant(const Korvel::EventStreetConfig& row);

  // What the staff at work add to an option's chance, in 1/10000: for each (job, base, unused) triple the logarithm of
  // their scores' sum to that base. A triple whose sum is below 1 or whose base is below 2 adds nothing.
  static int GetExtraProbByOption(const Korvel::EventQuestionConfig& optionConfig);
  static int LogTerm(int scoreSum, int base);

  void UpdateProbList();
  int GetExtraProbFromMap(const Korvel::EventQuestionConfig& optionConfig) const;
  int GetTotalProbFromMap(const Korvel::EventQuestionConfig& optionConfig) const;
  // Resolves the chosen option of the current event; true when it failed.
  bool FinishCurrentEvent(const Korvel::EventQuestionConfig& optionConfig);
  // The same with the draw given, from 0 to 9999: the option fails when the draw is above its chance.
  bool FinishCurrentEvent(const Korvel::EventQuestionConfig& optionConfig, int draw);
  // Grants the happiness tier's reward; `ability` scales the favour it adds.
  void GetFinalReward(float ability);
  // Returns the triples as they were paid: a punishment takes no more than the bag held.
  engine::List<int> AddReward(const engine::List<int>& reward);
  // The amount that a reward triple pays on this run.
  int RewardValue(int itemId, int count) const;
  void OnUpdate(float dt);

  bool isOpen = false;

  EventType Type() const { return type; }
  engine::Ptr<const Korvel::EventCustomerConfig> EventCustomerConfig() const { return eventCustomerConfig; }
  engine::Ptr<const Korvel::EventStreetConfig> EventStreetConfig() const { return eventStreetConfig; }
  engine::Ptr<const Korvel::CustomerConfig> CustomerConfig() const { return customerConfig; }
  engine::Ptr<const Korvel::PersonConfig> PersonConfig() const { return personConfig; }
  engine::Ptr<const Korvel::SkinConfig> SkinConfig() const { return skinConfig; }
  engine::Ptr<const Korvel::EventConfig> CurrentEventConfig() const { return currentEventConfig; }
  engine::Ptr<const Korvel::HappyConfig> HappyConfig() const { return happyConfig; }
  const engine::List<int>& EventIds() const { return eventIdList; }
  int TotalEventNum() const { return eventIdList.Count(); }
  int CurrEventIdx() const { return currEventIdx; }
  int HappyPoint() const { return happyPoint; }
  int GoldMultiple() const { return goldMultiple; }
  // What the last answer paid or took, as (kind, item id, amount) triples.
  const engine::List<int>& LastAnswerPaid() const { return lastAnswerPaid; }
  bool EventAllClear() const { return eventAllClear; }
  engine::Vec2 BirthPosition() const { return birthPosition; }
  engine::Vec2 StandPosition() const { return standPosition; }
  float StayCountdown() const { return t; }
  void SetStayCountdown(float seconds) { t = seconds; }

  // Puts a visit back where a save left it.
  void Restore(engine::List<int> eventIds, int eventIdx, int happy, float stay);

 private:
  void SetCurrentEvent(int index);

  EventType type = EventType::MainLine;
  engine::Ptr<const Korvel::EventCustomerConfig> eventCustomerConfig;
  engine::Ptr<const Korvel::EventStreetConfig> eventStreetConfig;
  engine::Ptr<const Korvel::CustomerConfig> customerConfig;
  engine::Ptr<const Korvel::PersonConfig> personConfig;
  engine::Ptr<const Korvel::SkinConfig> skinConfig;
  engine::Ptr<const Korvel::HappyConfig> happyConfig;
  engine::List<int> eventIdList;
  int currEventIdx = 0;
  engine::Ptr<const Korvel::EventConfig> currentEventConfig;
  engine::OrderedMap<int, int> extraProbMap;
  int happyPoint = 0;
  int goldMultiple = 1;
  engine::List<int> lastAnswerPaid;
  bool eventAllClear = false;
  engine::Vec2 birthPosition{0};
  engine::Vec2 standPosition{0};
  float t = 0;
};
