#pragma once

#include "data/save/SavedTypes.h"

// One section of the save: it is loaded and written as a whole, under one key.
class GameDataEntity : public engine::Object {
 public:
  static void Describe(engine::Type<GameDataEntity>& type);

  const std::string& saveKey() const { return _saveKey; }
  const std::string& key() const { return _key; }
  void SetKey(std::string saveKey, std::string key);
  // The name of the section's class.
  std::string TableName() const;

  bool isDirty() const { return _isDirty; }
  // Marks the section for the next write, which `forceSave` brings to within six frames.
  void SetDirty(bool forceSave = false);
  // Writes this section alone, now, if it has changed.
  void Save();

  std::string Serialize() const;
  // Throws when the text does not fit the section.
  void Deserialize(std::string_view text);

  // Whether it goes into the server's backup.
  virtual bool isUpload() const { return true; }
  // Whether it gets `OnOfflineSave` at quit.
  virtual bool saveOffline() const { return false; }
  virtual void OnLoad() {}
  virtual void OnAllDataLoad() {}
  virtual void OnOfflineSave() {}
  virtual void OnDailyResetData() {}

  int64_t updateTime = 0;

 protected:
  virtual void OnSave() {}
  virtual const engine::ValueType& StoredType() const = 0;

  // Changes a field and marks the section.
  template <class T>
  void Store(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    SetDirty();
  }

 private:
  friend class GameData;

  std::string _saveKey;
  std::string _key;
  bool _isDirty = false;
};

// Makes `Self` a section that is stored by its field list.
template <class Self>
class Section : public GameDataEntity {
  const engine::ValueType& StoredType() const override { return engine::ValueTypeOf<Self>(); }
};

// For the records inside the progress section: changes a field and marks that section.
void MarkProgressChanged();
template <class T>
void StoreProgress(T& field, std::type_identity_t<T> value) {
  field = std::move(value);
  MarkProgressChanged();
}
