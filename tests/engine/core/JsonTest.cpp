/*
 * Converts described types to JSON and back, and checks that field order, nulls, large integers
 * and bytes survive, that wrong input throws and that clones are deep. Dish inherits its name from
 * a second base, which makes the field offsets part of the test.
 */
#include "engine/core/Json.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

enum class Taste { Sweet = 1, Sour = 2 };
ENGINE_ENUM_NAMES(Taste, Sweet, Sour)

struct Named {
  static void Describe(Type<Named>& type) { type.Field("name", &Named::name); }
  std::optional<std::string> name;
};

// The described base lies behind another, so its fields are shifted.
struct Dish : Object, Named {
  static void Describe(Type<Dish>& type) {
    // The base is described first, so its name leads the written object.
    type.Base<Named>()
        .Field("price", &Dish::price)
        .Field("stock", &Dish::stock)
        .Field("sides", &Dish::sides)
        .Field("photo", &Dish::photo);
  }
  float price = 2;
  OrderedMap<Taste, int64_t> stock;
  Shared<List<Named>> sides;
  Bytes photo;
};

TEST(JsonTest, RoundTripsOrderNullsAndBytes) {
  // The large stock is 2^53 + 1, which a double cannot hold, so integers must not pass through
  // one. Its keys stand out of numeric order to show that the order of the text is kept.
  const std::string json =
      R"({"name":"汤 \"x\"","price":0.1,"stock":{"2":9007199254740993,"1":0},"sides":[{"name":null}],"photo":"AAE="})";
  EXPECT_EQ(ToJson(FromJson<Dish>(json)), json);
  EXPECT_EQ(ToJson(Dish(), {.indented = true, .nullTextAsEmpty = true}),
            "{\n  \"name\": \"\",\n  \"price\": 2.0,\n  \"stock\": {},\n  \"sides\": null,\n  \"photo\": \"\"\n}");
}

TEST(JsonTest, KeepsAbsentFieldsAndRefusesWrongShapes) {
  EXPECT_EQ(FromJson<Dish>(R"({"unknown":[1]})").price, 2);
  // The nesting sits in an unknown field, so even skipped values must have their depth limited.
  const std::string tooDeep = R"({"x":)" + std::string(100000, '[');
  for (std::string json : {"", "null", "[]", R"({"price":"a"})", R"({"stock":[]})", R"({"stock":{"1":1e30}})",
                           R"({"photo":"!"})", tooDeep.c_str()}) {
    EXPECT_THROW(FromJson<Dish>(json), Error) << json.substr(0, 40);
  }
}

TEST(JsonTest, ACloneSharesNothing) {
  const auto dish = FromJson<Dish>(R"({"sides":[{"name":"rice"}]})");
  Clone(dish).sides->clear();
  EXPECT_EQ(dish.sides->Count(), 1);
}

}  // namespace
}  // namespace engine
