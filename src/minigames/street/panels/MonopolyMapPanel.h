#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct WorldMapConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
struct MonopolyMapData;

// One map of a city on the map-choice panel: done, next to play, or locked. A tap enters it.
class MonopolyMapCheckCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyMapCheckCell>& type);

  // `completeId` is the city's last map before the one to play next.
  void OnRefreshUI(int completeId, int mapId);
  void OnOpenStreetPanel();
  engine::Shared<MonopolyMapData> Data() const { return _data; }

 private:
  engine::Ref<engine::Node> _imgNew, _imgCompelete, _imgLock;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Image> picture;
  engine::Shared<MonopolyMapData> _data;
};

// One city on the map-choice panel: its name, how many of its maps are open, what opens the next one, and a mark per
// map. A tap enters the map where the city's progress stands.
class MonopolyMapCityCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyMapCityCell>& type);

  void UpdateData(const Korvel::WorldMapConfig& cfg);
  void OnOpenStreetPanel();
  engine::Shared<MonopolyMapData> Data() const { return _data; }
  int CompleteId() const { return _completeId; }

 private:
  engine::Ref<engine::Node> noLockNode, lockNode, completeNode;
  engine::Ref<engine::Label> nameText, numText, clearedText, unlockText;
  engine::List<engine::Ref<MonopolyMapCheckCell>> checkCellList;
  engine::Shared<MonopolyMapData> _data;
  engine::Ptr<const Korvel::WorldMapConfig> _worldMapConfig;
  int _completeId = 0;
};

// The street's map choice: every city with its maps, and the ways to the branch stores and the talents.
class MonopolyMapPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyMapPanel>& type);

  void OnShow(const std::any&) override;
  void Refresh();
  void OnOpenBranchRewardPanel();
  void OnOpenCarPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::List<engine::Ref<MonopolyMapCityCell>> cityList;
  engine::Ref<engine::Node> branchBtn;
};
