/*
 * Turns the game's events into two reports: a tracked one, which AnalyticsLog writes at once with
 * the super properties added, and a forwarded one, whose values have become texts. SendAll writes
 * the first and leaves the second in an outbox that belongs to the run and not to the component,
 * which lets the static methods work before the component exists. LateUpdate then empties the
 * outbox, oldest event first. Start gives the log its device id and, a frame later, the function
 * that supplies the super properties.
 */
#include "online/analytics/Analytics.h"

#include <deque>

#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "engine/services/Device.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/roles/RoleManager.h"
#include "game/world/GameWorld.h"
#include "minigames/market/MarketGameGlobal.h"
#include "online/GameTime.h"
#include "online/analytics/AnalyticsLog.h"
#include "online/net/Net.h"

using namespace engine;

namespace {

// Events join at the back and leave at the front. Each entry owns its name and properties, so
// callers may pass temporaries.
struct Outbox {
  std::deque<std::pair<std::string, AnalyticsProperties>> msgs;
};

// The lambda is compiled for every alternative of AnalyticsValue, so a type added to the variant
// needs a FormatValue that accepts it.
std::string TextOf(const AnalyticsValue& value) {
  return std::visit([](const auto& plain) { return FormatValue(plain); }, value);
}

// Reads the save and the managers without checking them, so it may only be called once they are
// there. GetDynamicSuperProperties tests for that first; LoginUserProperty relies on its caller.
void AddProgress(AnalyticsProperties& properties) {
  GameData& save = GameData::Instance();
  properties["current_playerlevel"] = save.GetPlayerLevel();
  properties["current_money"] = save.GetGold();
  properties["current_diamond"] = save.GetDiamond();
  properties["current_level"] = save.GetCurCheckpointLevel();
  LevelManager& levels = LevelManager::Instance();
  properties["current_staff"] = levels.GetLevelScore(ScoreType::Staff);
  properties["current_food"] = levels.GetLevelScore(ScoreType::Recipe);
  properties["current_store"] = levels.GetLevelScore(ScoreType::Decor);
  properties["current_favorability"] = RoleManager::Instance().TotalFavoLv();
  properties["current_tili"] = PropsManager::Instance().GetPropsCount(MarketGameGlobal::Instance().ShopItemId);
  properties["current_touzi"] = PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice);
}

Routine RegisterSuperProperties() {
  // Start has already tracked "app_start" by now, so that line is written before this provider is
  // set.
  co_await NextFrame();
  AnalyticsLog::Instance().SetSuperProperties(&AnalyticsDynamicProp::GetDynamicSuperProperties);
}

}  // namespace

AnalyticsProperties AnalyticsDynamicProp::GetDynamicSuperProperties() {
  AnalyticsProperties properties = {{"os", Net::GetPlatform()},
                                    {"os_version", Device::Info().operatingSystem},
                                    {"app_version", std::string(Application::Version())},
                                    {"channel", Analytics::Instance().Channel()}};
  // The login's events, also those after a restart, come before there is a save to read.
  const auto world = GameWorld::Find();
  // The tests run from left to right, so HasBegun is asked only of a world that was found. If one
  // fails, the event still carries the four properties above, without the progress.
  if (world && world->HasBegun() && GameData::Data() && RoleManager::Find()) AddProgress(properties);
  return properties;
}

void Analytics::Describe(Type<Analytics>& type) {
  type.Base<Component>().Field("debug", &Analytics::debug).Field("channel", &Analytics::channel);
}

void Analytics::Start() {
  // The id has to be handed over first, because this call already writes a line that contains it.
  AnalyticsLog::Instance().Start(Device::Id());
  StartRoutine(RegisterSuperProperties());
}

void Analytics::LateUpdate() {
  // The queue is tested anew on each pass, so an event added while another is being sent still
  // goes out in this frame.
  for (auto& msgs = PerRun<Outbox>().msgs; !msgs.empty();) {
    // The entry is moved into a local before pop_front destroys it; a reference to the front would
    // dangle in the lines below.
    const auto [name, properties] = std::move(msgs.front());
    msgs.pop_front();
    SendEvent(name, properties);
    if (!debug) continue;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : properties) pairs.push_back(key + " = " + TextOf(value));
    // Doubled braces print as single ones: "game_task" with task_id 7 reads "game_task  : {task_id
    // = 7}".
    Log::Warning("{}  : {{{}}}", name, Join(pairs, ", "));
  }
}

void Analytics::SendAll(const std::string& eventName, AnalyticsProperties param) {
  // Tracking comes before the move below, which leaves nothing dependable in param.
  AnalyticsLog::Instance().Track(eventName, param);
  AddEvent(eventName, std::move(param));
}

// Only queues the event. A caller that uses it directly, as game_ad_show_end does, has to track
// the event itself.
void Analytics::AddEvent(const std::string& eventName, AnalyticsProperties param) {
  PerRun<Outbox>().msgs.emplace_back(eventName, std::move(param));
}

// Goes past the outbox, so a direct call overtakes the events that still wait there.
void Analytics::SendEvent(const std::string& eventName, const AnalyticsProperties& param) {
  AnalyticsLog::TextMap texts;
  for (const auto& [key, value] : param) texts[key] = TextOf(value);
  AnalyticsLog::Instance().Attribute(eventName, texts);
}

void Analytics::LoginUserProperty() {
  // Takes effect on the first login only, while "last_login" and the progress are written again on
  // each call.
  AnalyticsLog::Instance().UserSetOnce("first_login", GameTime::Now());
  AnalyticsProperties properties = {{"last_login", GameTime::Now()}};
  AddProgress(properties);
  AnalyticsLog::Instance().UserSet(properties);
}

void Analytics::game_logFlow(const std::string& loginFlowTag) {
  AnalyticsLog::Instance().Track("game_logFlow", {{"loginFlowTag", loginFlowTag}});
}

void Analytics::game_ad_show_end(int ad_end, int ad_num_5, int ad_num_10, int ad_num_15, int ad_num_20, double revenue,
                                 int ad_id) {
  AnalyticsProperties properties = {{"ad_end", ad_end},       {"revenue", revenue},     {"ad_num_5", ad_num_5},
                                    {"ad_num_10", ad_num_10}, {"ad_num_15", ad_num_15}, {"ad_num_20", ad_num_20},
                                    {"ad_id", ad_id}};
  AnalyticsLog::Instance().Track("game_ad_show_end", properties);
  // Track has made its own copy by now, so the tracked line keeps the revenue and only the queued
  // event loses it.
  properties.Remove("revenue");
  AddEvent("game_ad_show_end", std::move(properties));
}

void Analytics::ad_revenue(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                           const std::string& placement, const std::string& countryCode) {
  // Written straight to the attribution side: neither queued nor tracked, and so without super
  // properties. The currency is fixed and nothing is converted, so the revenue must already be in
  // US dollars.
  AnalyticsLog::Instance().Attribute("ad_revenue", {{"network", networkName},
                                                    {"mediation", "house"},
                                                    {"currency", "USD"},
                                                    {"revenue", FormatValue(revenue)},
                                                    {"country", countryCode},
                                                    {"ad_unit", adUnitIdentifier},
                                                    {"placement", placement}});
  GameDebug::Log(Format("广告收入：revenue:{0},networkName:{1},adUnitIdentifier:{2},placement:{3},countryCode:{4}",
                        revenue, networkName, adUnitIdentifier, placement, countryCode));
}
