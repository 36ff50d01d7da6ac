#pragma once

#include <optional>
#include <variant>

#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "engine/core/Routine.h"
#include "framework/ui/panels/BaseUI.h"

class FacilityData;
class PriceTag;
class TabController;
enum class TaskType : int;
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// The store: a tab for each region, which offers the region itself while it is locked, and its areas once it is open.
class StorePanel : public Korvel::BaseUI {
 public:
  // The panel's optional parameter: what it opens at.
  using Target = std::variant<engine::Ptr<const Korvel::RegionConfig>, engine::Ptr<const Korvel::AreaConfig>,
                              engine::Ptr<const Korvel::FacilityConfig>>;
  // What the store points at: a region, an area or a facility, by the type of the task that asks for one.
  struct TipsData {
    bool operator==(const TipsData&) const = default;

    TaskType Type;
    int Id;
  };

  // Where the store stood: its tabs, how far down its list of areas, and the row that should come back to the same
  // height (0 for none), such as the one after a purchase, whose neighbour above grows when it lists its facilities.
  struct Place {
    int floorTab = 0;
    int regionTab = 0;
    float offset = 0;
    int anchorArea = 0;
    float anchorDepth = 0;  // of the row's top below the top of the list
    int level = 0;          // the player's level when the store stood there
  };

  static void Describe(engine::Type<StorePanel>& type);
  // Opens the store at a row, and points at it.
  static void Open(Target target);
  static std::optional<TipsData>& TipsObj();
  // Where the store stood when a purchase closed it, while the player may still go back there for more.
  static std::optional<Place>& PlaceLeft();
  // Opens the store where a purchase closed it.
  static void Reopen();
  // Where the store stood when it was last put away, however it was.
  static std::optional<Place>& LastPlace();

  void OnShow(const std::any& target) override;
  void OnHide() override;
  void OnUnlockRegion();
  // Scrolls the list to the row that the hand points at.
  void OnToNext();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // With `newInSight`, a row that the level just reached opened and that lies above the target is what the list
  // opens at, the hand showing the way on from there.
  void GoTo(const Target& target, bool newInSight = false);
  // Back at a place; with the row that the hand points at scrolled into sight, if asked and it is out of it.
  void ReturnTo(const Place& place, bool bringPointedIntoSight = false);
  // Reopened after a purchase: at the next thing to buy, on the list as it stood if that lies on it.
  void ComeBackForMore(const Place& place);
  // Whether a row whose top lies that deep in the list shows enough of itself.
  bool IsInSight(std::optional<float> depth) const;
  // Opened with no row named: back where the player left it, unless the next step lies in another tab or a task asks
  // for a row; else at the next step.
  void OpenAtNextStep();
  // Points at a row without moving the list.
  static void PointAt(const Target& target);
  static int RegionOf(const Target& target);
  // The region whose list that place shows; 0 for the skins.
  int RegionAt(const Place& place) const;
  // Whether the list at that place is the region's.
  bool IsOnList(const Place& place, int region) const;
  // With the row of that area as the one to come back to, when it shows.
  Place Here(int anchorArea = 0) const;
  // The index in the list of the area that the hand points at; nothing while it points at none of them.
  std::optional<int> PointedArea() const;
  // How far the top of a shown row lies below the top of the list; nothing for a row out of sight.
  std::optional<float> DepthOf(int area) const;
  // Scrolls the list of areas to a row, or back to an offset, now and again once the rows on the way are measured.
  void ScrollAreas(std::variant<int, float> where);
  engine::Routine ScrollTo(std::variant<int, float> where, std::optional<Place> anchor = std::nullopt,
                           bool bringPointedIntoSight = false);
  // A purchase closes the store; it remembers where it stood, so that buying several in a row is one tap each.
  void OnFacilityUnlock(engine::Shared<FacilityData> facility);
  void OnTabSelected();
  void RefreshAreas();
  void RefreshHeader();
  // Marks each tab whose region holds something that the player can buy now.
  void RefreshBadges();
  void FillArea(const engine::ListCell& cell);
  void OnFacilityDataChange();

  engine::Ref<TabController> floorTabs, regionTabs;
  engine::Ref<engine::ListView> areaList;
  engine::Ref<engine::Node> lockGroup, tips, skinList;
  engine::Ref<engine::Image> regionPicture;
  engine::Ref<engine::Label> regionName, regionInfo, conditionText;
  engine::Ref<PriceTag> regionPrice;
  engine::Ref<engine::Node> toNext;
  engine::Ref<engine::Image> toNextArrow;

  int region_ = 0;  // none until the panel shows
  Korvel::RowList<Korvel::AreaConfig> areas_;
  bool isListening_ = false;
  engine::RoutineHandle scrolling_;
};
