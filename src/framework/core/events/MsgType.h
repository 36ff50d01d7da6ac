/*
 * Binds each of the game's event numbers at compile time to the types of the values sent with it.
 * A key is only that number at run time: senders and listeners hand it to the event manager, which
 * files listeners under the number and checks the types once more when a listener unpacks the
 * values. Two keys with equal numbers would share one set of listeners, so a new key needs a
 * number that neither this list nor the framework's own uses.
 */
#pragma once

#include <any>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "framework/core/events/EventManager.h"

namespace engine {
class IsoObject;
class Node;
}  // namespace engine

namespace Korvel {
struct CellLevelConfig;
struct FoodConfig;
struct PurchaseConfig;
}  // namespace Korvel

class FacilityData;
class FacilityInstance;
class FlyCell;
class MarketUICell;
struct MonopolyEnemyRole;
class RollAndFly;
class Staff;
class StaffData;
struct RewardItemData;  // GetEverythingItem::ItemData
// With the underlying type given, an enum is complete without its enumerators, so it can be sent
// by value. Its definition has to name int too, or the two declarations conflict.
enum class ESpecialRightType : int;
enum class FlyType : int;
enum class RestaurantRegion : int;
enum class StaffPanelType : int;  // StaffPanel::PanelType
enum class TaskType : int;

// The game's events. Tables and templates hold these numbers, so none may change.
namespace MsgType {

using Core::EventKey;

// Player, currencies and world
inline constexpr EventKey<std::string> Login_SetVersionText{40001};  // content
inline constexpr EventKey<> EverydayEvent{40002};
inline constexpr EventKey<> CameraChange{40003};
inline constexpr EventKey<engine::Ref<engine::IsoObject>> IsoFixTransform{40004};  // moved
inline constexpr EventKey<int> PlayerLevelChange{40005};                           // level
// Has the same C++ type as GoldChange below, so the compiler accepts either key for the other's
// listener; only the number and the meaning of the int differ. Here it is the amount gained, there
// a flag.
inline constexpr EventKey<engine::Vec3, int> PlayerExpChange{40006};               // flyFrom, gained
inline constexpr EventKey<> PlayerScoreChange{40007};
inline constexpr EventKey<int> AddOrderGold{40008};                 // profit
// A table that sends the plain number 40009 sends no values. A listener that takes none still
// runs, but one that wants the vector and the int throws on unpacking, and because the send is
// empty that error goes on to the sender instead of the log.
inline constexpr EventKey<engine::Vec3, int> GoldChange{40009};     // flyFrom, flag
inline constexpr EventKey<engine::Vec3, int> DiamondChange{40010};  // flyFrom, flag
inline constexpr EventKey<> PraiseChange{40011};
inline constexpr EventKey<engine::Vec3, int> PraiseRollChange{40012};              // position, flag
inline constexpr EventKey<engine::Vec3, int> HappyChange{40013};                   // position, addlikability
// The compiler cannot check what taskParam holds: std::any_cast has to name exactly the type that
// the sender stored, and a stored int is not found as a long. A cast that throws is logged by the
// send, and the listeners after it are not called for this event.
inline constexpr EventKey<TaskType, std::string, int, std::any> TaskEvent{40014};  // type, param, value, taskParam
inline constexpr EventKey<int> RegionUnlock{40015};                                // regionId
inline constexpr EventKey<bool> AreaUnlock{40016};                                 // isAuto
// The level score card's number moved, or the card stopped showing one.
inline constexpr EventKey<> LevelCardScoreShown{40017};

// Facilities, dishes and power
inline constexpr EventKey<engine::Shared<FacilityData>> FacilityUnlock{40020};  // facility
inline constexpr EventKey<> FacilityDataChange{40021};
inline constexpr EventKey<bool> FacilityUseChange{40022};                                // isInit
inline constexpr EventKey<engine::Ref<FacilityInstance>> FacilityInstanceChange{40023};  // facility
inline constexpr EventKey<> DishesChange{40024};
// Comes without values, so a listener learns only which event came. One that hears both this and
// DishesChange can ask CurrentId, which gives 40025 here and 40024 there.
inline constexpr EventKey<> PowerChange{40025};

// Customers
inline constexpr EventKey<int> CustomerGroupConsume{40030};  // groupId
inline constexpr EventKey<int> CustomerGroupStory{40031};    // groupId
// The int is a customer here but a group in the two keys above, and the types do not tell them
// apart.
inline constexpr EventKey<int> CustomerUnlock{40032};        // customerId
inline constexpr EventKey<> CustomerLevelChange{40033};
inline constexpr EventKey<> CustomerExpChange{40034};
inline constexpr EventKey<> CustomerTotalLevelChange{40035};
inline constexpr EventKey<> GetCustomerLvReward{40036};

// Staff, tasks and praise
inline constexpr EventKey<> StaffDataChange{40040};
inline constexpr EventKey<> StaffRecruit{40041};
inline constexpr EventKey<> StaffRecruitRewardGet{40042};
inline constexpr EventKey<> Sign{40043};
inline constexpr EventKey<engine::Shared<StaffData>> StaffEmploy{40044};  // staff
inline constexpr EventKey<StaffPanelType> StaffDetailRecruit{40045};      // tab
inline constexpr EventKey<> StaffUpLevel{40046};
inline constexpr EventKey<> StaffUpStar{40047};
inline constexpr EventKey<> StaffCompound{40048};
inline constexpr EventKey<engine::Ref<Staff>> StaffLeave{40049};  // role
inline constexpr EventKey<> TaskChange{40050};
inline constexpr EventKey<> StoryTaskValChange{40051};
inline constexpr EventKey<> BreakingTaskValChange{40052};
inline constexpr EventKey<> PraisePointChange{40053};
inline constexpr EventKey<> PraiseRecordsChange{40054};
inline constexpr EventKey<> PraiseGetItem{40055};

// Slot machine, items, story tasks and mail
inline constexpr EventKey<> FruitSlotsScoreChange{40070};
// The send holds its own list and hands out const references to it. A listener that needs the
// rewards after the send has returned has to copy them, since that list ends with the send.
inline constexpr EventKey<engine::List<RewardItemData>> FruitSlotsEnd{40071};  // rewards
inline constexpr EventKey<> EventPanelHide{40072};
inline constexpr EventKey<> RestaurantTitleChange{40073};
inline constexpr EventKey<> PropsDataChange{40074};
inline constexpr EventKey<engine::Vec3, int, int> StoryTaskItemAdd{40075};  // position, itemId, itemNum
// A listener may send from inside its call, and that send runs to its end first. If one sends
// TaskChange from here, CurrentId reads 40050 in those listeners and 40076 again afterwards,
// before the next TaskFinish listener runs.
inline constexpr EventKey<int> TaskFinish{40076};                           // taskId
inline constexpr EventKey<> MailChange{40077};

// Market board
inline constexpr EventKey<> MarketCheckMatch{40090};
inline constexpr EventKey<> MarketUIShowOnMatch{40091};
inline constexpr EventKey<> MarketItemRemove{40092};
inline constexpr EventKey<> MarketLevelUp{40093};
inline constexpr EventKey<> MarketRefreshGoodChange{40094};
inline constexpr EventKey<> MarketShopGoodChange{40095};
inline constexpr EventKey<engine::Ref<MarketUICell>> MarketMatch{40096};       // cell
inline constexpr EventKey<FlyType, engine::Ref<engine::Node>> ItemFly{40097};  // flyType, end
inline constexpr EventKey<FlyType, engine::Ref<FlyCell>> ItemFlyOver{40098};   // flyType, cell
inline constexpr EventKey<> MarketFruitSlotsEnd{40099};
inline constexpr EventKey<int, int, engine::Ref<MarketUICell>> MarketAddReward{40100};    // itemId, itemNum, cell
// Shares its value types with MarketAddGridFly and MarketCompoundFly, so one handler can serve all
// three and tell them apart by CurrentId: 40101, 40102 or 40108.
inline constexpr EventKey<int, engine::Ref<MarketUICell>> MarketSpecialRewardFly{40101};  // itemId, cell
inline constexpr EventKey<int, engine::Ref<MarketUICell>> MarketAddGridFly{40102};        // itemId, cell
inline constexpr EventKey<> TalentPropChange{40103};
inline constexpr EventKey<> MarketDead{40104};
inline constexpr EventKey<> MarketRestGroupTipsAnim{40105};
inline constexpr EventKey<> MarketRefresh{40106};
inline constexpr EventKey<engine::Ref<MarketUICell>> MarketCompound{40107};          // cell
inline constexpr EventKey<int, engine::Ref<MarketUICell>> MarketCompoundFly{40108};  // itemId, cell

// Street board
inline constexpr EventKey<> MonopolyDiceChange{40110};
inline constexpr EventKey<> MonopolyRoleMoveOver{40111};
inline constexpr EventKey<> MonopolyInvestLevel{40112};
// cfg, index
inline constexpr EventKey<engine::Ptr<const Korvel::CellLevelConfig>, int> MonopolyInvestSelected{40113};
inline constexpr EventKey<> MonopolyTaskChange{40114};
inline constexpr EventKey<> MonopolyTaskLevel{40115};
inline constexpr EventKey<engine::Shared<StaffData>> MonopolyStaffEmploy{40116};  // staff
inline constexpr EventKey<> MonopolyEventShow{40117};
inline constexpr EventKey<bool> MonopolyEventEnd{40118};  // isEnd
inline constexpr EventKey<> MonopolyBuffChange{40119};
inline constexpr EventKey<int, int> MonopolyItemChange{40120};  // itemId, itemNum
inline constexpr EventKey<> MonopolyBranchRewardChange{40121};
// mapId, gridId, enemy
inline constexpr EventKey<int, int, engine::Shared<MonopolyEnemyRole>> MonopolyRandomRole{40122};
inline constexpr EventKey<int> MonopolyGridOwnershipChange{40123};  // gridId
inline constexpr EventKey<> MonopolyCoinChange{40124};
inline constexpr EventKey<> MonopolyMapEnd{40125};
inline constexpr EventKey<> MonopolyRecordChange{40126};
// bool and int convert into each other silently, so the order matters: a lost battle 7 sent as 7
// and false, the wrong way round, would arrive as isWin true and battleId 0.
inline constexpr EventKey<bool, int> MonopolyBattleEnd{40127};  // isWin, battleId
inline constexpr EventKey<> MonopolyRewardGet{40128};
inline constexpr EventKey<> MonopolyRoleMoveEnd{40129};
inline constexpr EventKey<int, int, bool> MonopolyBranchStaffWork{40130};  // job, staffId, isSelected
inline constexpr EventKey<int> StreetMapUnlock{40131};  // mapId: the completion of the map before it opened it

// Food research
inline constexpr EventKey<> ResearchUpLevel{40140};
inline constexpr EventKey<int> ResearchClearSelected{40141};      // itemId
inline constexpr EventKey<int> ResearchItemSelected{40142};       // itemId
inline constexpr EventKey<int> ResearchItemClearSelected{40143};  // itemId
inline constexpr EventKey<> ResearchItemAdd{40144};

// Item use and flying rewards
inline constexpr EventKey<> UseItem{40150};
inline constexpr EventKey<int> UseItemNumChange{40151};                   // num
inline constexpr EventKey<engine::Ref<RollAndFly>> FlyEffectOver{40152};  // fly
inline constexpr EventKey<> RestBtnState{40153};
// Carries the same type as FlyEffectOver but has listeners of its own; sending one does not call
// the other's.
inline constexpr EventKey<engine::Ref<RollAndFly>> FlyEffectEnd{40154};  // fly

// Shop, staff selection and item counts
inline constexpr EventKey<> ShopAdItemBuyEvent{40160};
inline constexpr EventKey<> ShopSpecialItemBuyEvent{40161};
inline constexpr EventKey<engine::Ptr<const Korvel::PurchaseConfig>> PayHelpBuyEvent{40162};  // cfg
inline constexpr EventKey<> CheckSelectedStaff{40170};
// Tells which item changed but not its count, so a listener has to look the count up.
inline constexpr EventKey<int> ItemNumChange{40171};  // itemId

// Skins, food stories, commissions and talents
inline constexpr EventKey<std::string, int> StoreMagicallyChange{40180};                  // suitTag, facilityId
inline constexpr EventKey<engine::Ptr<const Korvel::FoodConfig>> NewFoodStoryGet{40181};  // food
inline constexpr EventKey<> GetCommissionTask{40182};
inline constexpr EventKey<> GetCommissionTaskReward{40183};
inline constexpr EventKey<int> CommissionStaffCleanSelected{40184};  // staffId
inline constexpr EventKey<int, int> NewFoodCookbook{40185};          // foodId, knownDishes
inline constexpr EventKey<> UnlockStaffPos{40186};
inline constexpr EventKey<> AddNewStaff{40187};
inline constexpr EventKey<> TalentUpLevel{40190};

// Features and gifts
inline constexpr EventKey<> OpenRecruitGift{40200};
// Not the framework's EventId::FuncOpen, which is number 350 and has no values. A listener on one
// does not hear the other, so the namespace matters wherever both are in reach.
inline constexpr EventKey<int> FuncOpen{40210};  // featureId
inline constexpr EventKey<> GiftNewbiePaySuccess{40220};
inline constexpr EventKey<int> GiftPopPaySuccess{40221};  // index
inline constexpr EventKey<> GetRewardPaySuccess{40222};
inline constexpr EventKey<> GiftNewDataChange{40223};
inline constexpr EventKey<> GiftPopAllRewardPaySuccess{40224};

// Home panel
inline constexpr EventKey<> HomeArrowOpen{40301};
inline constexpr EventKey<bool> HomeShowCustomerEventIcon{40302};                         // isShow
inline constexpr EventKey<RestaurantRegion, engine::Vec3> HomeChangeSwitchRegion{40303};  // region, position
inline constexpr EventKey<> HomePanelShow{40304};
inline constexpr EventKey<> HomePanelHide{40305};

// Special rights and attributes
inline constexpr EventKey<int, ESpecialRightType> RightsChange{40401};  // privilegeId, type
inline constexpr EventKey<> UpdateCompAttributesChange{40411};

// Pass, VIP and shop rewards
inline constexpr EventKey<> PassportChange{40501};
inline constexpr EventKey<> VipDailyRewardChange{40502};
inline constexpr EventKey<> VipLevelChange{40503};
inline constexpr EventKey<> VipObtainReward{40504};
inline constexpr EventKey<> MouthCardResObtainReward{40505};
inline constexpr EventKey<> StoreDailyReward{40506};
inline constexpr EventKey<> MouthCardRightsObtainReward{40507};
inline constexpr EventKey<> AdGiftObtainDailyReward{40508};
inline constexpr EventKey<> AdGiftObtainReward{40509};

// Customer calls and panels
inline constexpr EventKey<> CreateCustomerGroup{40600};
// The bus picks listeners by number alone, so they are called whatever the panel name is and have
// to compare panelName themselves. A string literal may be sent, as the send's parameter is a
// std::string.
inline constexpr EventKey<std::string> ClosePanel{40700};  // panelName

}  // namespace MsgType
