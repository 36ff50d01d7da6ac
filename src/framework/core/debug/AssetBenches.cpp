/*
 * Loads sprites, scenes and instances through the asset layer when an action is run by hand, and
 * shows the sprites on one icon. The base bench holds the shared steps, and the derived benches
 * supply the names and paths. Click reaches the load through the virtual LoadImg, so the same
 * action does whatever the bench at hand defines. Each derived Describe starts from the base's,
 * which brings in the icon and the common actions.
 */
#include "framework/core/debug/AssetBenches.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "framework/assets/Assets.h"
#include "framework/assets/SceneUtil.h"
#include "framework/util/scene/TransformExtension.h"

namespace {

// LoadImgOverrideSprite names this slot and SetSprite names none, which tells apart the two loads
// that pass the same icon node.
constexpr int kOverrideSlot = 1;

}  // namespace

// The icon is required because the benches use it without a test. The text is a plain field that
// may stay unset, so TestLoadImage::LoadImg tests it first.
void AssetBench::Describe(engine::Type<AssetBench>& type) {
  type.Base<engine::Component>()
      .Field("text", &AssetBench::text)
      .Required("icon", &AssetBench::icon)
      .Field("preLoadPath", &AssetBench::preLoadPath)
      .Field("sceneName", &AssetBench::sceneName)
      .Action("Click", &AssetBench::Click)
      .Action("LoadImg", &AssetBench::LoadImg)
      .Action("LoadScene", &AssetBench::LoadScene);
}

void AssetBench::LoadScene() { Core::SceneUtil::LoadScene(sceneName, {.sceneMode = engine::Scenes::Mode::Additive}); }

void AssetBench::SetSprite(const std::string& name) {
  icon->SetSprite(Assets::Load<engine::Sprite>(name, icon->GetNode()));
}

engine::Ref<engine::Node> AssetBench::InstantiateHere(const std::string& path) {
  const engine::Ref<engine::Node> instance = Assets::Instantiate(path);
  // An empty instance is not reparented but handed on as it is, so a caller that keeps the result,
  // as TestAssets does in obj, may hold an empty reference.
  if (instance) TransformExtension::ResetParent(*instance, GetNode());
  return instance;
}

void TestAssets::Describe(engine::Type<TestAssets>& type) {
  type.Base<AssetBench>()
      .Field("imgSpriteName", &TestAssets::imgSpriteName)
      .Field("imgSpriteName1", &TestAssets::imgSpriteName1)
      .Field("imgOverrideSpriteName", &TestAssets::imgOverrideSpriteName)
      .Field("gamepObjectPath", &TestAssets::gamepObjectPath)
      .Action("ClearImg", &TestAssets::ClearImg)
      .Action("LoadImgOverrideSprite", &TestAssets::LoadImgOverrideSprite)
      .Action("ClearOverrideSprite", &TestAssets::ClearOverrideSprite)
      .Action("UnloadUnusedAssets", &TestAssets::UnloadUnusedAssets)
      .Action("LoadGameTemplate", &TestAssets::LoadGameTemplate)
      .Action("CacheGameTemplate", &TestAssets::CacheGameTemplate);
}

void TestAssets::LoadImg() {
  engine::Log::Error("LoadImg");
  SetSprite(imgSpriteName);
  SetSprite(imgSpriteName1);
}

void TestAssets::ClearImg() { icon->SetSprite({}); }

void TestAssets::LoadImgOverrideSprite() {
  engine::Log::Info("LoadImgOverrideSprite");
  icon->SetOverrideSprite(Assets::Load<engine::Sprite>(imgOverrideSpriteName, icon->GetNode(), kOverrideSlot));
  engine::Log::Info("sprite : {}", icon->OverrideSprite().Name());
}

void TestAssets::ClearOverrideSprite() { icon->SetOverrideSprite({}); }

void TestAssets::UnloadUnusedAssets() { Assets::UnloadUnusedAssets(); }

void TestAssets::CacheGameTemplate() { Assets::DestroyAndClear(obj); }

void TestLoadImage::Describe(engine::Type<TestLoadImage>& type) {
  type.Base<AssetBench>()
      .Field("imgName", &TestLoadImage::imgName)
      .Field("resPath", &TestLoadImage::resPath)
      .Action("LoadImageSprite", &TestLoadImage::LoadImageSprite)
      .Action("LoadGameTemplate", &TestLoadImage::LoadGameTemplate);
}

void TestLoadImage::Start() {
  engine::Log::Info("obj uId:{0} img:{1} transform:{0}", GetNode().InstanceId(), icon->InstanceId());
}

void TestLoadImage::LoadImg() {
  engine::Log::Info("LoadImg");
  // Typed text wins over imgName, which is used when there is no text field or when the field is
  // empty.
  SetSprite(text && !text->Text().empty() ? text->Text() : imgName);
  engine::Log::Info("sprite : {}", icon->GetSprite().Name());
}

void TestAssetManager::TestItem::Describe(engine::Type<TestItem>& type) {
  type.Field("id", &TestItem::id).Field("name", &TestItem::name).Field("iconId", &TestItem::iconId);
}

void TestAssetManager::Describe(engine::Type<TestAssetManager>& type) { type.Field("items", &TestAssetManager::items); }
