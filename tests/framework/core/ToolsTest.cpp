/*
 * Covers unrelated helpers, one test for each group: geometry, logging, cancellable tasks, data
 * assets, a serialized dictionary, scratch containers, named anchors and enum parsing. The tests
 * share no state of their own. The asynchronous ones depend on how many frames are stepped before
 * each check.
 */
#include "engine/core/Json.h"
#include "framework/core/debug/Log.h"
#include "framework/core/editor/EditorTools.h"
#include "framework/core/math/MathBezier.h"
#include "framework/core/tools/AsyncTaskExtensions.h"
#include "framework/core/tools/CachedMap.h"
#include "framework/core/tools/DataAssets.h"
#include "framework/core/tools/SerializableDictionary.h"
#include "framework/core/tools/TempData.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "framework/ui/states/ActivateUIState.h"
#include "support/EngineTest.h"

namespace {

using namespace Core::MathTool;

class CoreToolsTest : public EngineTest {};

TEST_F(CoreToolsTest, PolygonsAndCurves) {
  // The corner at (2, 1) cuts a notch into the top, so (2, 3) lies between the two arms and counts
  // as outside.
  const Vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(IsInPolygon({0.5f, 2}, notched));
  EXPECT_FALSE(IsInPolygon({2, 3}, notched));
  EXPECT_FALSE(IsInPolygon({1, -3}, notched));

  const Vec3 floor[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
  EXPECT_TRUE(IsInPolygonXZ({1, 0, 1.5f}, floor));
  EXPECT_FALSE(IsInPolygonXZ({3, 0, 1}, floor));
  EXPECT_EQ(GetPolygonArea(floor), 4);
  // All four edges are at distance 1 from the centre, and the first one wins. A point beyond a
  // corner is drawn to that corner.
  EXPECT_EQ(GetMinDisPointInPolygon({1, 0, 1}, floor), Vec3(1, 0, 0));
  EXPECT_EQ(GetMinDisPointInPolygon({5, 0, 5}, floor), Vec3(2, 0, 2));
  EXPECT_FALSE(IsSameDirection({0, 0, -1}, floor, 1));
  EXPECT_TRUE(IsSameDirection({0, 0, -1}, floor, 5));

  using namespace Core::MathBezier;
  EXPECT_EQ(Bezier({floor[0], floor[1], floor[2]}, 0.25f), Bezier2(floor[0], floor[1], floor[2], 0.25f));
  // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x is 2 * 3/8 twice, or 1.5, and z is 2 * 3/8 + 2
  // * 1/8, or 1.
  EXPECT_EQ(Bezier3(floor[0], floor[1], floor[2], floor[3], 0.5f), Vec3(1.5f, 0, 1));
  EXPECT_EQ(GetHighestBitPosition(INT32_MAX), 30);
}

TEST_F(CoreToolsTest, TheLogRefusesAFloodUntilItHasRested) {
  engine::Log::SetPrintLevel(engine::LogKind::Missing);
  for (int i = 0; i < 300; ++i) Core::Log::Error("table", {}, i);
  const auto lines = TakeErrors();
  ASSERT_EQ(lines.Count(), 201);
  // The empty second argument still takes its place between two spaces, whereas the nullopt
  // further down is left out with its space.
  EXPECT_EQ(lines[7], "CSCodeTag : table  7");
  RunFor(1.5);
  // The first call after the rest is itself swallowed, but it opens the log again for the next.
  Core::Log::Error("resets the count");
  Core::Log::Error({"a", std::nullopt, "b", 2});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("CSCodeTag : a b 2 "));
}

engine::Routine Simmer(bool burns) {
  co_await engine::WaitFrames(3);
  if (burns) throw std::runtime_error("burnt");
}

// The token is taken by value because the coroutine outlives the call. The string behind result
// has to stay alive until the routine ends.
engine::Routine Watch(bool burns, engine::CancelToken token, std::string* result) {
  engine::Task<bool> task = Core::AsyncTaskExtensions::AsTaskCancel(Simmer(burns), token);
  const bool cancelled = co_await task;
  *result = cancelled ? "cancelled" : "done";
}

TEST_F(CoreToolsTest, ACancellableTaskEndsQuietlyButPassesOnErrors) {
  std::string plain, cut, burnt;
  const engine::CancelToken token;
  engine::StartRoutine(Watch(false, {}, &plain));
  engine::StartRoutine(Watch(false, token, &cut));
  engine::StartRoutine(Watch(true, {}, &burnt));
  // The cancelled watcher ends after one frame, while the plain one still waits for its three.
  token.Cancel();
  Step();
  EXPECT_EQ(plain + cut, "cancelled");
  Step(4);
  // An error leaves the watcher at its co_await, so burnt stays empty and the error is recorded as
  // a fault.
  EXPECT_EQ(plain + burnt, "done");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("burnt")));
}

struct Menu : DataAssetBase<Menu> {
  static void Describe(engine::Type<Menu>& type) { type.Field("dishes", &Menu::dishes); }
  int dishes = 0;
};

TEST_F(CoreToolsTest, ADataAssetIsReadOnceOrStartsEmpty) {
  AddContent("settings/Menu.xml", R"(<Menu dishes="12"/>)");
  // Raises the shared instance to 13, which the next line sees because the file is not read again.
  // Asking by name yields a separate object with 12.
  EXPECT_EQ(Menu::Instance().dishes++, 12);
  EXPECT_EQ(Menu::Instance().dishes, 13);
  EXPECT_FALSE(DataAssetTool::GetAsset<Menu>("Missing.asset"));
  EXPECT_EQ(DataAssetTool::GetOrAddAssetByName<Menu>("Menu")->dishes, 12);
}

TEST_F(CoreToolsTest, ADictionaryGoesThroughItsTwoLists) {
  using Prices = SerializableDictionary<int, int>;
  // Key 5 has no value and is dropped. The lists are written back in the order of insertion, with
  // the new key last.
  Prices prices = engine::FromJson<Prices>(R"({"keys":[9,2,5],"values":[90,20]})");
  prices.OnAfterDeserialize();
  prices[1] = 10;
  prices.OnBeforeSerialize();
  EXPECT_EQ(engine::ToJson(prices), R"({"keys":[9,2,1],"values":[90,20,10]})");
  // A repeated key is an error, not an overwrite.
  EXPECT_THROW(engine::FromJson<Prices>(R"({"keys":[1,1],"values":[1,2]})").OnAfterDeserialize(), engine::Error);
}

TEST_F(CoreToolsTest, ScratchListsAndMapsAreLentAgain) {
  const auto list = Core::TempData::Instance().Get<int>();
  list->push_back(1);
  Core::TempData::Instance().Push(list);
  EXPECT_EQ(Core::TempData::Instance().Get<int>(), list);
  EXPECT_TRUE(list->empty());

  using Cache = CachedMap<int, int>;
  auto map = Cache::Pop();
  (*map)[1] = 2;
  // A map passed in comes back with its content; the true below has it emptied on return.
  map = Cache::Pop(map);
  EXPECT_EQ(map->Count(), 1);
  Cache::Push(map, true);
  EXPECT_TRUE(Cache::Pop()->empty());
}

TEST_F(CoreToolsTest, FixedAnchorsWinButOnlyBesideAutomaticOnes) {
  const auto make = [](bool withAutomatic) {
    const auto root = engine::Node::Create("root");
    // Kept inactive until the anchors are filled in, so they are in place when the node is
    // activated.
    root->SetActive(false);
    engine::Node::Create("hand", root);
    const auto anchors = root->AddComponent<Core::VariableArrayTs>();
    anchors->fixedVariables = {{"hand", root}};
    if (withAutomatic) anchors->AutoAddChildrenInEditor();
    root->SetActive(true);
    return anchors;
  };
  // The child "hand" and the fixed entry share a name, and the fixed one, pointing to root, wins.
  // Without the automatic step the fixed entry is not found at all.
  EXPECT_EQ(make(true)->Get("hand")->Name(), "root");
  EXPECT_FALSE(make(false)->Get("hand"));
}

TEST_F(CoreToolsTest, EnumerationsAreReadInAnyCase) {
  using Core::EditorTools::parseValueToEnum;
  EXPECT_EQ(parseValueToEnum<EActiveUIState>("canactivate"), EActiveUIState::CanActivate);
  EXPECT_EQ(parseValueToEnum<EActiveUIState>("8"), EActiveUIState::Activated);
  EXPECT_ANY_THROW(parseValueToEnum<EActiveUIState>("open"));
}

}  // namespace
