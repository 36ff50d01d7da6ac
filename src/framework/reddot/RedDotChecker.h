#pragma once

#include <any>

#include "engine/core/TextCodec.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// Checks that keep no counter: a panel or cell asks one for its item, and the component switches marked nodes on
// while any of their checks holds, looking again on the events that can change the answers.
class RedDotChecker : public engine::Component {
 public:
  enum class RedDotType {
    TaskRewardClaimable = 0,
    CustomerCodexRewardClaimable = 1,
    PraiseRewardClaimable = 2,
    PraiseCanDraw = 3,
    StaffFragmentMergeable = 4,
    SupermarketPowerFull = 5,
    StreetDiceCap = 6,
    RecruitRewardClaim = 7,
    CanSignIn = 8,
    StaffCanLevelUp = 9,
    StaffRecruit = 10,
    StaffPostVacant = 11,
    StaffCanStarUp = 12,
    UnreadOrUnclaimedMail = 13,
    StreetEarningsFull = 14,
  };

  // One marked node, and what lights it.
  struct RedDotItem {
    static void Describe(engine::Type<RedDotItem>& fields);
    const engine::List<RedDotType>& TypeList() const { return typeList; }
    const engine::Ref<engine::Node>& Node() const { return node; }
    bool AutoCheck() const { return autoCheck; }

    engine::List<RedDotType> typeList;
    engine::Ref<engine::Node> node;
    bool autoCheck = true;  // entries without it are left alone
  };

  static void Describe(engine::Type<RedDotChecker>& type);

  // Whether the check holds for the item `id`, or for any item when `id` is 0 or below. Each check first needs its
  // feature to be open. The task check takes its category as an int in `parms`.
  static bool IsVerify(RedDotType type, int id = 0, const std::any& parms = {});
  static bool IsStaffUpStar(int id, const std::any& parms = {});
  // True when some check of the list holds for any item; an empty list holds nothing.
  static bool VerifyAllItem(const engine::List<RedDotType>& typeList);
  // Switches each auto-checked node on exactly while its checks hold.
  void VerifyAllItem();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::List<RedDotItem> items;
};
ENGINE_ENUM_NAMES(RedDotChecker::RedDotType, TaskRewardClaimable, CustomerCodexRewardClaimable, PraiseRewardClaimable,
                  PraiseCanDraw, StaffFragmentMergeable, SupermarketPowerFull, StreetDiceCap, RecruitRewardClaim,
                  CanSignIn, StaffCanLevelUp, StaffRecruit, StaffPostVacant, StaffCanStarUp, UnreadOrUnclaimedMail,
                  StreetEarningsFull)
