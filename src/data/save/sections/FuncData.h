#pragma once

#include "data/save/GameDataEntity.h"

enum class FunctionOpenId : int;
namespace Korvel {
struct FunctionConfig;
}

// Whether one feature is open, and whether its opening reward was taken.
class FuncInfo {
 public:
  static void Describe(engine::Type<FuncInfo>& type);

  int id() const { return _id; }
  bool isOpen() const { return _isOpen; }
  bool isObtain() const { return _isObtain; }
  engine::Ptr<const Korvel::FunctionConfig> cfg() const;

  void SetId(int id) { _id = id; }
  // A change marks the section.
  void SetIsOpen(bool open);
  void SetIsObtain(bool obtain) { _isObtain = obtain; }
  // A level has to be reached; any other condition has to be met exactly.
  bool IsCanUnlock(int condition) const;

 private:
  int _id = 0;
  bool _isOpen = false;
  bool _isObtain = false;
};

// An entry for every row of the feature table.
class FuncData : public Section<FuncData> {
 public:
  static void Describe(engine::Type<FuncData>& type);

  void OnLoad() override;
  engine::Ptr<FuncInfo> Get(int id) { return items.Find(id); }
  bool IsOpen(int id) const { return id > 0 && items.Get(id).isOpen(); }
  bool IsOpen(FunctionOpenId id) const { return IsOpen(static_cast<int>(id)); }
  void SetObtain(int id);

  engine::OrderedMap<int, FuncInfo> items;
};
