#pragma once

#include "data/save/GameDataEntity.h"
#include "data/save/backup/BackupRecords.h"

// Classes of section that the store does not load by itself; `GameData::GetData` brings one in.

class MonopolyData : public Section<MonopolyData> {
  engine::OrderedMap<int, bool> _monopoly;  // not stored
};

namespace Core::Data {

// When each section last changed.
class DataUpdateTime : public Section<DataUpdateTime> {
 public:
  static void Describe(engine::Type<DataUpdateTime>& type) {
    type.Base<GameDataEntity>().Field("tables", &DataUpdateTime::tables);
  }

  // Made when it is missing.
  DBTime& Get(const std::string& tableKey) {
    const auto found = std::ranges::find(tables, tableKey, &DBTime::name);
    return found != tables.end() ? *found : tables.emplace_back(tableKey);
  }

  engine::List<DBTime> tables;
};

template <class T>
concept IItem = std::default_initializable<T> && requires(T item, int n) {
  item.SetId(n);
  item.Add(n);
  item.Sub(n);
  item.Set(n);
};

// Counted items by id, made on demand.
template <IItem T>
class DataContainer : public Section<DataContainer<T>> {
 public:
  static void Describe(engine::Type<DataContainer>& type) {
    type.template Base<GameDataEntity>().Field("items", &DataContainer::items);
  }

  engine::Ptr<T> Get(int id) { return items.Find(id); }
  T& GetOrAdd(int id) {
    if (!items.Contains(id)) items[id].SetId(id);
    return items.At(id);
  }
  void Add(int id, int count) { Change(id, &T::Add, count); }
  void Sub(int id, int count) { Change(id, &T::Sub, count); }
  void Set(int id, int count) { Change(id, &T::Set, count); }

  engine::OrderedMap<int, T> items;

 private:
  void Change(int id, auto operation, int count) {
    (GetOrAdd(id).*operation)(count);
    this->SetDirty();
  }
};

}  // namespace Core::Data
