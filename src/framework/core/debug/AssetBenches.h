#pragma once

#include "engine/scene/Node.h"
#include "framework/core/tools/DataAssets.h"

namespace engine {
class Image;
class TextInput;
}  // namespace engine

// What the two benches for trying the asset pipeline by hand share. Their actions go on buttons in a developer's scene.
class AssetBench : public engine::Component {
 public:
  static void Describe(engine::Type<AssetBench>& type);

  void Click() { LoadImg(); }
  virtual void LoadImg() = 0;
  // Beside the open scenes.
  void LoadScene();

 protected:
  static constexpr char kTestModel[] = "TestModel";

  void SetSprite(const std::string& name);
  engine::Ref<engine::Node> InstantiateHere(const std::string& path);

  engine::Ref<engine::TextInput> text;
  engine::Ref<engine::Image> icon;
  engine::List<std::string> preLoadPath;
  std::string sceneName = "FightScene";
};

// Swaps and clears sprites, and takes an instance through the asset cache.
class TestAssets : public AssetBench {
 public:
  static void Describe(engine::Type<TestAssets>& type);

  // Asks for two sprites in a row; the second replaces the first.
  void LoadImg() override;
  void ClearImg();
  void LoadImgOverrideSprite();
  void ClearOverrideSprite();
  void UnloadUnusedAssets();
  void LoadGameTemplate() { obj = InstantiateHere(gamepObjectPath); }
  void CacheGameTemplate();

 private:
  std::string imgSpriteName = "UI_Icon_FoodStory_01";
  std::string imgSpriteName1 = "UI_Icon_FoodStory_02";
  std::string imgOverrideSpriteName = "guide_finger";
  std::string gamepObjectPath = kTestModel;
  engine::Ref<engine::Node> obj;
};

// Shows the sprite whose name is typed in.
class TestLoadImage : public AssetBench {
 public:
  static void Describe(engine::Type<TestLoadImage>& type);

  void LoadImg() override;
  void LoadImageSprite() { SetSprite(imgName); }
  void LoadGameTemplate() { InstantiateHere(resPath); }

 protected:
  void Start() override;

 private:
  std::string imgName;
  std::string resPath = kTestModel;
};

// A data asset to try their loading with.
class TestAssetManager : public DataAssetBase<TestAssetManager> {
 public:
  struct TestItem {
    static void Describe(engine::Type<TestItem>& type);

    int id = 0;
    std::string name;
    int iconId = 0;
  };

  static void Describe(engine::Type<TestAssetManager>& type);

  engine::List<TestItem> items;
};
