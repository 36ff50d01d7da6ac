#pragma once

#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/services/DateTime.h"
#include "framework/core/singletons/ComponentSingleton.h"

using AnalyticsValue = std::variant<int, double, bool, std::string, engine::DateTime>;
using AnalyticsProperties = engine::OrderedMap<std::string, AnalyticsValue>;

// Reports the player's progress. Each event is tracked at once, and forwarded to the attribution service at the end of
// the frame. Events may be sent before the component exists, and never fail.
class Analytics : public Korvel::ComponentSingleton<Analytics> {
 public:
  static void Describe(engine::Type<Analytics>& type);

  // Login
  static void EventLogin();
  static void EventSign();
  static void EventUseData(bool isUseServer);
  static void game_login(int login);
  // Tracked, but never forwarded.
  static void game_logFlow(const std::string& loginFlowTag);

  // The restaurant
  static void game_task(int id);
  static void game_guide(int id, const std::string& guide_type, const std::string& guide_tips);
  static void game_playerlevel(int lv);
  static void game_region(int region);
  static void game_facility(int id);
  static void game_food(int foodId);
  static void game_foodstar(int foodId, int star);
  static void game_research(int game_research, int research_num);
  static void game_event(int event_id, int event_chose, const std::string& event_result);
  static void game_eventresult(int event_allresult);
  static void game_praise(int praise_id, int praise_num);
  static void game_breaking(int breaking_id, int breaking_result);

  // Staff, talents and commissions
  static void game_staff(int staff_id);
  static void game_stafflevel(int staff_id, int stafflevel_id);
  static void game_recruit(int recruit_id);
  static void game_talent_get(int talent_id, int talent_num);
  static void game_talent_level(int talent_id, int talent_level);
  static void game_commission_start(int commission_id, const std::string& commission_staff);
  static void game_commission_end(int commission_id, const std::string& commission_reward);

  // The market and the street
  static void game_market(int market_id, int market_num);
  static void game_market_dead(int market_dead);
  static void game_market_slot(int market_slot_id, int market_slot_num, int market_slot_cost);
  static void game_monopoly(int monopoly_id);
  static void game_dice(int monopoly_dice, const std::string& monopoly_cell);
  static void game_monopolytask(int monopoly_task);
  static void game_monopoly_buy(const std::string& monopoly_buy);
  static void game_monopoly_battle(const std::string& monopoly_battle);

  // Ads and shops
  static void game_ad_show(int ad_show);
  // The revenue is tracked, but left out of what is forwarded.
  static void game_ad_show_end(int ad_end, int ad_num_5, int ad_num_10, int ad_num_15, int ad_num_20, double revenue,
                               int ad_id);
  static void game_get_ad(int ad_id);
  static void game_shop_buy(const std::string& shop_id);
  static void game_randomshop_buy(int randomshop_id);
  static void ad_revenue(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                         const std::string& placement, const std::string& countryCode);

  // Retired events: nothing is sent for them.
  static void game_level(int /*level_id*/, int /*level_result*/, int /*level_food*/, int /*level_staff*/) {}
  static void game_invest(int /*monopoly_invest*/) {}
  static void game_staffstar(int /*staff_id*/, int /*staffstar_id*/) {}

  // Tracks the event and queues it for forwarding.
  static void SendAll(const std::string& eventName, AnalyticsProperties param = {});
  static void AddEvent(const std::string& eventName, AnalyticsProperties param);
  // Forwards one event now, with its values as texts.
  static void SendEvent(const std::string& eventName, const AnalyticsProperties& param);

  // Writes the user properties; once for each login.
  void LoginUserProperty();
  void LogoutUserProperty() {}
  const std::string& Channel() const { return channel; }

 protected:
  void Start() override;

 private:
  void LateUpdate() override;

  bool debug = false;
  std::string channel;
};

// What is added to every tracked event: the build, the device and, once the game has started, the player's progress.
struct AnalyticsDynamicProp {
  static AnalyticsProperties GetDynamicSuperProperties();
};
