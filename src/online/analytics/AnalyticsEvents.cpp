// The events that are both tracked and forwarded as they are.
#include "online/analytics/Analytics.h"

// Has no properties of its own. The tracked line still gets the super properties, but the
// forwarded one stays empty.
void Analytics::EventLogin() { SendAll("login_success"); }

void Analytics::EventSign() { SendAll("login_sign"); }

// The value stays a bool in the tracked line and becomes a text in the forwarded one.
void Analytics::EventUseData(bool isUseServer) { SendAll("select_archive", {{"isUseServer", isUseServer}}); }

void Analytics::game_login(int login) { SendAll("game_login", {{"login", login}}); }

// The key is "task_id", whatever the parameter is called. Parameters can be renamed freely, but a
// changed key changes the written data.
void Analytics::game_task(int id) { SendAll("game_task", {{"task_id", id}}); }

// The id is reported as "guide_step"; both texts are copied into the properties, so the references
// need to last only for the call.
void Analytics::game_guide(int id, const std::string& guide_type, const std::string& guide_tips) {
  SendAll("game_guide", {{"guide_step", id}, {"guide_type", guide_type}, {"guide_tips", guide_tips}});
}

// Reports the level that the caller passes. The super property "current_playerlevel" is read from
// the save at the same moment, so the two differ if the save has not been updated yet.
void Analytics::game_playerlevel(int lv) { SendAll("game_playerlevel", {{"playerlevel_id", lv}}); }

void Analytics::game_region(int region) { SendAll("game_region", {{"region_id", region}}); }

void Analytics::game_facility(int id) { SendAll("game_facility", {{"facility_id", id}}); }

void Analytics::game_food(int foodId) { SendAll("game_food", {{"food_id", foodId}}); }

// Shares the key "food_id" with game_food, so the two can be matched: food 12 at star 3 gives
// food_id 12 and food_star 3.
void Analytics::game_foodstar(int foodId, int star) {
  SendAll("game_foodstar", {{"food_id", foodId}, {"food_star", star}});
}

// The first parameter hides the method's own name inside the body, and its key equals the event's
// name.
void Analytics::game_research(int game_research, int research_num) {
  SendAll("game_research", {{"game_research", game_research}, {"research_num", research_num}});
}

void Analytics::game_event(int event_id, int event_chose, const std::string& event_result) {
  SendAll("game_event", {{"event_id", event_id}, {"event_chose", event_chose}, {"event_result", event_result}});
}

// Carries no event_id, so unlike game_event it does not tell which event it belongs to.
void Analytics::game_eventresult(int event_allresult) {
  SendAll("game_eventresult", {{"event_allresult", event_allresult}});
}

void Analytics::game_praise(int praise_id, int praise_num) {
  SendAll("game_praise", {{"praise_id", praise_id}, {"praise_num", praise_num}});
}

void Analytics::game_breaking(int breaking_id, int breaking_result) {
  SendAll("game_breaking", {{"breaking_id", breaking_id}, {"breaking_result", breaking_result}});
}

void Analytics::game_staff(int staff_id) { SendAll("game_staff", {{"staff_id", staff_id}}); }

// Uses the same "staff_id" key as game_staff, which ties a level to its member of staff.
void Analytics::game_stafflevel(int staff_id, int stafflevel_id) {
  SendAll("game_stafflevel", {{"staff_id", staff_id}, {"stafflevel_id", stafflevel_id}});
}

void Analytics::game_recruit(int recruit_id) { SendAll("game_recruit", {{"recruit_id", recruit_id}}); }

void Analytics::game_talent_get(int talent_id, int talent_num) {
  SendAll("game_talent_get", {{"talent_id", talent_id}, {"talent_num", talent_num}});
}

void Analytics::game_talent_level(int talent_id, int talent_level) {
  SendAll("game_talent_level", {{"talent_id", talent_id}, {"talent_level", talent_level}});
}

// The staff arrive as one finished text, which is passed on as it is.
void Analytics::game_commission_start(int commission_id, const std::string& commission_staff) {
  SendAll("game_commission_start", {{"commission_id", commission_id}, {"commission_staff", commission_staff}});
}

// Matches its start through "commission_id" alone; nothing checks that a start was ever sent.
void Analytics::game_commission_end(int commission_id, const std::string& commission_reward) {
  SendAll("game_commission_end", {{"commission_id", commission_id}, {"commission_reward", commission_reward}});
}

void Analytics::game_market(int market_id, int market_num) {
  SendAll("game_market", {{"market_id", market_id}, {"market_num", market_num}});
}

void Analytics::game_market_dead(int market_dead) { SendAll("game_market_dead", {{"market_dead", market_dead}}); }

// All three arguments are ints, so a swapped pair would compile unnoticed. The order is id,
// number, cost: (2, 3, 500) reports a market_slot_cost of 500.
void Analytics::game_market_slot(int market_slot_id, int market_slot_num, int market_slot_cost) {
  SendAll("game_market_slot", {{"market_slot_id", market_slot_id},
                               {"market_slot_num", market_slot_num},
                               {"market_slot_cost", market_slot_cost}});
}

void Analytics::game_monopoly(int monopoly_id) { SendAll("game_monopoly", {{"monopoly_id", monopoly_id}}); }

void Analytics::game_dice(int monopoly_dice, const std::string& monopoly_cell) {
  SendAll("game_dice", {{"monopoly_dice", monopoly_dice}, {"monopoly_cell", monopoly_cell}});
}

void Analytics::game_monopolytask(int monopoly_task) {
  SendAll("game_monopolytask", {{"monopoly_task", monopoly_task}});
}

// The key is the event's name without "game_", as in game_monopoly_battle.
void Analytics::game_monopoly_buy(const std::string& monopoly_buy) {
  SendAll("game_monopoly_buy", {{"monopoly_buy", monopoly_buy}});
}

void Analytics::game_monopoly_battle(const std::string& monopoly_battle) {
  SendAll("game_monopoly_battle", {{"monopoly_battle", monopoly_battle}});
}

// The matching game_ad_show_end is not defined beside it, because its tracked and forwarded
// properties differ and SendAll sends the same to both.
void Analytics::game_ad_show(int ad_show) { SendAll("game_ad_show", {{"ad_show", ad_show}}); }

// Uses the key "ad_id" as game_ad_show_end does, whereas game_ad_show reports its number under
// "ad_show".
void Analytics::game_get_ad(int ad_id) { SendAll("game_get_ad", {{"ad_id", ad_id}}); }

// This id is a text and the one of game_randomshop_buy a number, so in the tracked JSON only this
// one is quoted.
void Analytics::game_shop_buy(const std::string& shop_id) { SendAll("game_shop_buy", {{"shop_id", shop_id}}); }

void Analytics::game_randomshop_buy(int randomshop_id) {
  SendAll("game_randomshop_buy", {{"randomshop_id", randomshop_id}});
}
