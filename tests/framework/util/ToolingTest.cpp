/*
 * Tests the helpers that copy assets, list types and members, and move folders. A small asset type
 * that can refer to itself serves as the sample, and the fixture registers it so that it can be
 * found by name. The folder test works on real files in a temporary folder and tells them apart by
 * what is written in them.
 */
#include <fstream>

#include "engine/core/Content.h"
#include "engine/services/DataFolder.h"
#include "framework/util/Timer.h"
#include "framework/util/tooling/ReflectionUtility.h"
#include "framework/util/tooling/RuntimeEditor.h"
#include "framework/util/tooling/ScriptableUtility.h"
#include "framework/util/tooling/TypeExtension.h"
#include "support/EngineTest.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

// A sample asset with one link and a list of links to its own kind, enough to form cycles. Copying
// and listing rely on what Describe registers, so a new field has to be added there too.
struct Recipe : Korvel::DataAsset {
  static void Describe(engine::Type<Recipe>& type) {
    type.Base<DataAsset>().Field("base", &Recipe::base).Field("sides", &Recipe::sides);
    type.Action("Clear", &Recipe::Clear).Action("Rename", &Recipe::Rename);
  }
  void Clear() { sides.clear(); }
  void Rename(std::string text) { name = std::move(text); }

  Ref<Recipe> base;
  engine::List<Ref<Recipe>> sides;
};

class ToolingTest : public EngineTest {
 protected:
  // Must run before a test asks for the type by its name.
  ToolingTest() { engine::Register<Recipe>("Recipe"); }
};

TEST_F(ToolingTest, AssetsInACycleAreCopiedOnceEach) {
  using namespace Korvel::ScriptableUtility;
  const Ref<Recipe> soup = CreateInstance<Recipe>(), stock = CreateInstance<Recipe>(), bones = CreateInstance<Recipe>();
  stock->name = "stock";
  soup->base = stock;
  soup->sides = {nullptr, stock, soup};
  stock->base = bones;
  // Closes the loop between stock and bones; a copier that did not remember what it had already
  // copied would never finish.
  bones->base = stock;

  const Ref<Recipe> copy = Instantiate(*soup);
  EXPECT_NE(copy->base, stock);
  EXPECT_EQ(copy->base->name, "stock");
  // From the copied stock through the copied bones back to the same copied stock.
  EXPECT_EQ(copy->base->base->base, copy->base);
  // The null entry is dropped, stock is the very copy that base holds, and the link of soup to
  // itself now leads to the new asset.
  EXPECT_THAT(copy->sides, ElementsAre(copy->base, copy));
}

TEST_F(ToolingTest, TypesListTheirMembers) {
  using namespace Korvel::ReflectionUtility;
  const engine::TypeInfo* type = GetType(kModuleName, "Recipe");
  EXPECT_THAT(GetFieldNames(type), ElementsAre("name", "base", "sides", "name"));
  // Rename takes an argument and is therefore not listed.
  EXPECT_THAT(GetMethodNames(*type), ElementsAre("Clear"));
  EXPECT_THAT(GetAllComponentNames(),
              testing::AllOf(testing::Contains("Timer"), testing::Not(testing::Contains("Recipe"))));

  const auto& map = engine::ValueTypeOf<engine::OrderedMap<int, engine::List<float>>>();
  // Argument 1 is the map's value type, a list. There are just two arguments, so index 2 throws.
  EXPECT_TRUE(TypeExtension::IsList(TypeExtension::GetGenericArgument(&map, 1)));
  EXPECT_THROW(TypeExtension::GetGenericArgument(&map, 2), engine::Error);
  static_assert(TypeExtension::IsSameOrSubOfClass<Korvel::Timer, Korvel::ComponentSingleton>());
  static_assert(!TypeExtension::IsSameOrSubOfClass<Recipe, Korvel::ComponentSingleton>());
}

TEST_F(ToolingTest, MovingAFolderLosesNoFile) {
  using namespace Core::RuntimeEditor;
  const engine::TemporaryFolder folder;
  const std::string from = folder.Path() / "from", to = folder.Path() / "to";
  for (const std::string& file : {from + "/taken.txt", from + "/sub/new.txt", to + "/taken.txt"}) {
    std::filesystem::create_directories(FileTool::GetDirectoryName(file));
    // Each file holds its own first path, so a later read shows which one lies in a place.
    std::ofstream(file) << file;
  }
  // The target already contains the source, so the move is refused even though overwriting is
  // allowed.
  EXPECT_THROW(FileTool::MoveDirectory(from, folder.Path().native(), true, true), engine::Error);
  // Without overwriting, the file already in the target stays as it is and its namesake remains in
  // the source, while the new one moves over.
  FileTool::MoveDirectory(from, to, false);
  EXPECT_TRUE(FileTool::ExistFile(to + "/sub/new.txt"));
  EXPECT_EQ(engine::Content::Read(to + "/taken.txt"), to + "/taken.txt");
  EXPECT_TRUE(FileTool::ExistFile(from + "/taken.txt"));

  EXPECT_EQ(PathEx::GetAssetPath(PathEx::GetAbsolutePath("Assets/art/a.svg")), "Assets/art/a.svg");
  EXPECT_EQ(PathEx::GetAbsolutePath("art/a.svg"), "art/a.svg");
  EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
