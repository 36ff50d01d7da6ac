#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct StreetBuffConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine
struct StreetBuffData;

// Where a buff shown in detail comes from.
enum class BuffSource : int { Detail = 1, Item = 2 };

// A granted street buff on the home screen: its icon and the time it has left.
class StreetBuffIconCell : public engine::Component {
 public:
  static void Describe(engine::Type<StreetBuffIconCell>& type);

  void UpdateData(engine::Shared<StreetBuffData> buff);
  void RefreshTime();
  // The entry's button: the buff's details.
  void OnBuff();
  engine::Shared<StreetBuffData> Data() const { return data; }

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> timeText;
  engine::Shared<StreetBuffData> data;
};

// The street buffs that act on the restaurant now, on the home screen.
class StreetBuffListView : public engine::Component {
 public:
  static void Describe(engine::Type<StreetBuffListView>& type);

  void UpdateData();
  int Count() const { return listDatas.Count(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> listView;
  engine::List<engine::Shared<StreetBuffData>> listDatas;
  engine::List<engine::Ref<StreetBuffIconCell>> cells;
};

// A street buff in detail: a granted one with the time it has left, or a prize's buff with its full lifetime. Shown
// with (buff record, BuffSource::Detail) or (buff id, BuffSource::Item).
class BuffDetailPanel : public Korvel::BaseUI {
 public:
  struct Param {
    engine::Shared<StreetBuffData> buffData;
    int buffId = 0;
    BuffSource source = BuffSource::Detail;
  };

  static void Describe(engine::Type<BuffDetailPanel>& type);

  void OnShow(const std::any& param) override;
  void OnHide() override;
  // Each frame while a granted buff shows: its time left.
  void OnUpdate();

 private:
  engine::Ref<engine::Label> nameText, descText, timeText;
  engine::Ref<engine::Image> iconImage;
  engine::Shared<StreetBuffData> buffData;
  engine::Ptr<const Korvel::StreetBuffConfig> _cfg;
  BuffSource _type = BuffSource::Detail;
};
