#pragma once

#include <string_view>

#include "data/save/records/PraiseRecord.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/ComponentSingleton.h"

namespace Korvel {
struct PraiseConfig;
struct PraiseInfoConfig;
}  // namespace Korvel
class Customer;
class OrderForm;

// What a review is about. Tables hold these numbers.
enum class PraiseSubType : int { MissingRecipe = 7, Recipe, DefaultFirstReview, PatienceNotEnough };

// Keeps the reviews that guests leave when they pay. Each earns a praise point towards a reward, and the share of good
// ones is the restaurant's rating.
class PraiseManager : public Korvel::ComponentManagerBase<PraiseManager> {
 public:
  enum class PraiseType { BadReview, Praise };

  // Until the player has opened the feature, guests have no end of patience and leave neither tips nor reviews.
  static bool IsOpen();

  // --- Levels and rewards ---
  int PraiseCfgId() const;
  void SetPraiseCfgId(int id);
  engine::Ptr<const Korvel::PraiseConfig> PraiseCfg() const;
  // The rewards taken at this level. Setting a full count moves on to the next level.
  int GetRewardCount() const;
  void SetGetRewardCount(int count);
  int MaxGetCount() const;
  bool IsMaxGetReward() const;
  bool CanGetReward() const;
  bool CanFruitSlots() const;

  // --- Reviews ---
  // Has every guest of a paid order leave a review.
  void CalcPraise(const OrderForm& order);
  void GetPraise(Customer& customer, const OrderForm& order);
  // Fills `dishIds` with the order's main dishes that are among the customer's favourites, and counts them.
  static int GetPraiseNum(engine::List<int>& dishIds, const Customer& customer, const OrderForm& order);
  // One of the reviews of that kind, at random.
  static engine::Ptr<const Korvel::PraiseInfoConfig> GetPraiseInfoConfigByType(PraiseSubType type);
  void AddPraiseSubTypeRecord(PraiseSubType type, engine::Ref<Customer> customer = {});
  void AddRecord(const Korvel::PraiseInfoConfig& review, int foodId, engine::Ref<Customer> customer);
  // Oldest first.
  const engine::List<PraiseRecord>& Records() const { return records; }
  // A review as the list of reviews shows it: the same guest saying the same words of the same dish again, with no
  // other review between, is shown once with how many times it was left. The rating still counts every one.
  struct ShownReview {
    PraiseRecord record;  // the latest of the repeats
    int times = 1;
  };
  static engine::List<ShownReview> FoldRepeats(const engine::List<PraiseRecord>& records);
  void SaveData();
  void RestoreRecords();

  // --- The rating ---
  // In percent.
  int GetPraiseRate() const;
  std::string GetPraiseRateStr() const;
  // The face beside the rating, which agrees with its title: glowing once guests like the place, level while the
  // reviews are mixed, down below that.
  enum class Mood { Down, Mixed, Glowing };
  static Mood RatingMood(int rate);
  static std::string_view MoodFace(Mood mood);
  // One of the complaints, as somebody would say it; empty when there is none.
  std::string GetPraiseTalkStr() const;

 protected:
  void OnInitialize() override { RestoreRecords(); }
  void OnUpdate(float deltaTime) override;

 private:
  void AddDishReview(PraiseSubType type, const engine::List<int>& dishIds, Customer& customer);
  engine::List<PraiseRecord> RecordsOfType(PraiseType type) const;

  int maxRecordLength = 20;
  bool needSave = false;
  engine::List<PraiseRecord> records;
};
