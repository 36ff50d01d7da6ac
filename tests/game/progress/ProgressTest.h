#pragma once

#include "data/config/rows/AllRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/tasks/TaskManager.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "support/Texts.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fresh save without a restaurant. As in the game, reports reach the tasks; here they are also written down.
class ProgressTest : public EngineTest, public engine::Object {
 protected:
  struct Report {
    bool operator==(const Report&) const = default;

    TaskType type;
    std::string param;
    int value;
  };

  ProgressTest() {
    LoadTexts();
    Save().LoadGameData("player");
    game::event().Add(this, MsgType::TaskEvent, {this, &ProgressTest::OnReport});
    game::event().Add(this, MsgType::FuncOpen, {this, &ProgressTest::OnFuncOpen});
  }

  static GameData& Save() { return GameData::Instance(); }
  static TaskManager& Tasks() { return TaskManager::Instance(); }
  engine::List<Report> ReportsOf(TaskType type) const {
    return reports.Where([type](const Report& report) { return report.type == type; });
  }

  engine::List<Report> reports;
  engine::List<int> openedFeatures;
  // Of those, the announcements that were not the echo of one before.
  engine::List<int> firstWords;

 private:
  void OnReport(TaskType type, std::string param, int value) {
    reports.push_back({type, param, value});
    Tasks().AddTaskData(type, param, value);
  }
  void OnFuncOpen(int id) {
    openedFeatures.push_back(id);
    if (!FeatureNews::IsEcho()) firstWords.push_back(id);
  }
};
