#pragma once

#include "data/config/rows/StreetRows.h"
#include "support/Tables.h"

// A small street: one map of six squares with three bosses at scores 100, 200 and 300, three fixed opening dice and
// an extra bonus that grants at most twice; a second map behind it; two street levels.
inline void ProvideStreetTables() {
  ProvideTable<Korvel::MapConfig>(
      "id,name,des,unlock_map,unlock_level,coin,coin_reset,start_story,end_story,middle_story,random,random_weight,"
      "random2,random_weight2,reward,picture,map_url,eventgold,unlock_food,extra_bonus,dice_fix,npc_fix,boss_battle,"
      "stimulate_cost\n"
      "1,0,0,,1,1,1,,,,,,,,2|10,,StreetMap1,1,,10000|6|1|2|10000|2|5|-1|10000|21|1|0,3|2|5,,100|4|200|5|300|6,\n"
      "2,0,0,1,1,1,,,,,,,,,,,StreetMap2,1,,,,,400|9,\n");
  ProvideTable<Korvel::StreetConfig>(
      "id,sub_id,map,level,cell,icon,bonus_icon,reward_icon,type,param1,score,fixed_rewards,dice_points,investorsid,"
      "random,random_event,first_rewards,desc,belong\n"
      "1,1,1,1,1,,,,0,,,,,,,,,,\n"
      "2,2,1,1,2,,,,7,1|3,,,,,,,,,2\n"
      "3,3,1,1,3,,,,1,,,1|100,,,,,,,\n"
      "4,4,1,1,4,,,,9,23,,,,,,,,,\n"
      "5,5,1,1,5,,,,2,21,,,,,,,,,\n"
      "6,6,1,1,6,,,,1,,,1|100,,,,,,,\n"
      "7,1,2,1,1,,,,0,,,,,,,,,,\n");
  ProvideTable<Korvel::StreetLevelConfig>(
      "id,level,celllevel,attr,reward,lottery,kudos\n"
      "1,1,3|1,0|0|0|0|0|2000,2|20,,15000\n"
      "2,2,5|1,0|0|0|0|0|4000,,,3333\n");
}
