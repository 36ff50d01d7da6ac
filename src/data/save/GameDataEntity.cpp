#include "data/save/GameDataEntity.h"

#include "data/save/GameData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

void GameDataEntity::Describe(engine::Type<GameDataEntity>& type) {
  type.Field("updateTime", &GameDataEntity::updateTime);
}

void GameDataEntity::SetKey(std::string saveKey, std::string key) {
  _saveKey = std::move(saveKey);
  _key = std::move(key);
}

std::string GameDataEntity::TableName() const { return engine::TypeName(typeid(*this)); }

void GameDataEntity::SetDirty(bool forceSave) {
  _isDirty = true;
  GameData& store = GameData::Instance();
  store.SetDirtyNew();
  if (forceSave) store.ResetSaveTime();
}

void GameDataEntity::Save() {
  if (_isDirty) GameData::Instance().Write({this}, GameData::WriteMode::Section);
}

std::string GameDataEntity::Serialize() const {
  return engine::WriteJson(StoredType(), dynamic_cast<const void*>(this));
}

void GameDataEntity::Deserialize(std::string_view text) {
  // The reader takes a bare `null` for "leave as it is", which would pass a blank section off as a stored one.
  if (!text.starts_with('{')) throw std::invalid_argument("a section is a JSON object");
  engine::ReadJson(StoredType(), dynamic_cast<void*>(this), text);
}

void MarkProgressChanged() { GameData::SetDirty(); }
