#pragma once

#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/CookRows.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/GrowthRows.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/config/rows/WorkRows.h"

// Applies X to the row class of every table.
// clang-format off
#define BISTRO_FOR_EACH_TABLE(X) \
  X(ActivityConfig) X(ActivityTaskConfig) X(ADConfig) X(AreaConfig) X(AttributeConfig) X(BondsAttrConfig) \
  X(BondsConfig) X(BranchStoreConfig) X(BreakingtaskConfig) X(BtnConfig) X(CardConfig) X(CellLevelConfig) \
  X(CommodityConfig) X(ContractsConfig) X(ContractsGlobalConfig) X(CookBuffConfig) X(CookCardConfig) X(CookConfig) \
  X(CookPointConfig) X(CookScoreConfig) X(CookStepConfig) X(CustomerConfig) X(CustomerGroupConfig) \
  X(CustomerLevelConfig) X(CustomerPassbyConfig) X(CustomerScroreConfig) X(EventConfig) X(EventCustomerConfig) \
  X(EventQuestionConfig) X(EventStreetConfig) X(FacilityConfig) X(FacilityInfoConfig) X(FloorConfig) X(FoodConfig) \
  X(FoodResearchConfig) X(FoodScroreConfig) X(FoodStoryConfig) X(FoodStoryTypeConfig) X(FunctionConfig) \
  X(FuncTriggerConfig) X(GiftConfig) X(GlobalConfig) X(GoldCatConfig) X(GuideBattleEndTriggerConfig) \
  X(GuideCompClickConfig) X(GuideConfig) X(GuideDialogueConfig) X(GuideJumpConfig) X(GuideOpenPanelConfig) \
  X(GuideStepConfig) X(GuideTriggerConfig) X(HappyConfig) X(IllusionConfig) X(ItemConfig) X(JobConfig) \
  X(LanguageConfig) X(LevelConfig) X(LotteryConfig) X(MapConfig) X(MarketLotteryConfig) X(PasserbyConfig) \
  X(PasserbyGroupConfig) X(PassportConfig) X(PassportRewardConfig) X(PersonConfig) X(PlayerLevelConfig) \
  X(PraiseConfig) X(PraiseInfoConfig) X(PraiseNameConfig) X(PrivilegeConfig) X(PurchaseConfig) X(PurchaseItemConfig) \
  X(QteTalkConfig) X(RecruitConfig) X(RefreshLibrary) X(RegionConfig) X(ResearchLevelConfig) X(ShopConfig) \
  X(SignConfig) X(SkinConfig) X(StaffBattleScoreConfig) X(StaffConfig) X(StaffFettersConfig) X(StaffLevelConfig) \
  X(StaffMarkingConfig) X(StaffNameConfig) X(StaffQualityConfig) X(StaffSkillConfig) X(StaffStarConfig) \
  X(StaffWorkConfig) X(StoryCameraMoveConfig) X(StoryConfig) X(StoryGuideConfig) X(StoryRoleMoveConfig) \
  X(StoryStepConfig) X(StreetBattleConfig) X(StreetBuffConfig) X(StreetConfig) X(StreetGlobalConfig) \
  X(StreetLevelConfig) X(StreetPVPConfig) X(StreetRandomConfig) X(StreetRandomEventConfig) X(StreetTaskConfig) \
  X(SuitConfig) X(SuperboxConfig) X(SupermarketConfig) X(SupermarketGlobal) X(SupermarketLevel) X(TalentConfig) \
  X(TalentLevelConfig) X(TaskConfig) X(TaskRewardConfig) X(VipConfig) X(WeektaskConfig) X(WorkConfig) \
  X(WorldMapConfig)
// clang-format on
