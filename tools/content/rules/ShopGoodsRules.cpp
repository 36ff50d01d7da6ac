// The goods of the shop's single-item shops and the month cards stand in their templates: they are checked here as
// the tables are.

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "content/rules/Rules.h"
#include "data/ads/ADData.h"
#include "data/config/rows/AllRows.h"
#include "engine/core/Content.h"

namespace content {
namespace {

using namespace Korvel;

// The itemType of a privilege, not an item id.
constexpr int kPrivilegeItem = 34;
const std::set<std::string> kPayWays = {"Diamond", "Gold", "GourmetCoin"};
const std::set<std::string> kAdItemKinds = {"Gold", "Diamond"};  // what an ad cell hands out

// One use of a template in a template file: its attributes and where it stands.
struct Use {
  // Should a name occur twice in one tag, the later value stands.
  std::map<std::string, std::string> attributes;
  Place place;

  // An attribute that is present but empty counts as absent, so price="" does not make a cell a
  // priced one.
  bool Has(const std::string& name) const { return attributes.contains(name) && !attributes.at(name).empty(); }
  std::string Get(const std::string& name) const { return Has(name) ? attributes.at(name) : ""; }
};

// Collects the uses of an element from the XML files under the folder, at any depth. The error
// code makes a missing folder yield no uses instead of an exception. The place keeps only the file
// name, which callers compare to skip a template's own file.
std::vector<Use> UsesOf(const std::filesystem::path& folder, const std::string& element) {
  static const std::regex kAttribute(R"re(([A-Za-z_]+)="([^"]*)")re");
  std::vector<Use> uses;
  std::error_code noFolder;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    if (file.path().extension() != ".xml") continue;
    const std::string xml = engine::Content::Read(file.path());
    // The trailing space stops "ShopAdCell" from matching a longer element name, and closing tags
    // never match.
    const std::string opening = "<" + element + " ";
    for (size_t at = xml.find(opening); at != std::string::npos; at = xml.find(opening, at + 1)) {
      // The tag may span several lines. It ends at the first '>', so an attribute value must not
      // contain that character.
      const std::string tag = xml.substr(at, xml.find('>', at) - at);
      Use use{.place = {file.path().filename().string(),
                        1 + static_cast<int>(std::count(xml.begin(), xml.begin() + at, '\n')), element}};
      for (std::sregex_iterator match(tag.begin(), tag.end(), kAttribute), end; match != end; ++match) {
        use.attributes[(*match)[1]] = (*match)[2];
      }
      uses.push_back(std::move(use));
    }
  }
  return uses;
}

// Gives -1 for a missing attribute, for text that does not start with a number and for one too
// large for int. The callers count on this: the tests for 0 or less then report it, and the
// lookups search for row -1.
int Number(const Use& use, const std::string& name) {
  try {
    return std::stoi(use.Get(name));
  } catch (const std::exception&) {
    return -1;
  }
}

void CheckSingleItemCells(Checker& check) {
  const auto folder = check.ContentDir() / "templates";
  const auto items = check.Table<ItemConfig>();
  const auto ads = check.Table<ADConfig>();
  // One set serves both kinds of cell, so a ShopAdCell may not reuse the tag of a ShopSpecialCell.
  // Cells without a tag share the empty one, and the second of them is reported.
  std::set<std::string> tags;
  const auto tagOnce = [&](const Use& use) {
    if (!tags.insert(use.Get("tag")).second)
      check.Fault(use.place, "tag " + use.Get("tag") + " counts another cell too");
  };
  for (const Use& cell : UsesOf(folder, "ShopSpecialCell")) {
    // The template's own file is no cell on sale, so its attributes are not judged.
    if (cell.place.file == "ShopSpecialCell.xml") continue;
    tagOnce(cell);
    if (!items.Find(Number(cell, "itemId"))) check.Fault(cell.place, "itemId should be an item");
    // Adds three booleans: a cell with both free and ad gives 2, one with none gives 0, and both
    // are faults.
    const int kinds = cell.Has("free") + cell.Has("price") + cell.Has("ad");
    if (kinds != 1) check.Fault(cell.place, "should be one of free, price and ad");
    if (cell.Has("price") && Number(cell, "price") <= 0) check.Fault(cell.place, "price should be above 0");
    // payWay may be left out; only a filled one must be known.
    if (cell.Has("payWay") && !kPayWays.contains(cell.Get("payWay"))) check.Fault(cell.place, "payWay is unknown");
    if (cell.Has("ad")) {
      try {
        // Parse throws on a name that ADId does not have, which the catch turns into a fault so
        // that the remaining cells are still checked.
        const ADId ad = engine::TextCodec<ADId>::Parse(cell.Get("ad"));
        if (ad == ADId::None || !ads.Find(static_cast<int>(ad)))
          check.Fault(cell.place, "ad should name an ADConfig row");
      } catch (const std::exception&) {
        check.Fault(cell.place, "ad is unknown");
      }
    }
    // A free cell without a daily limit would be an endless source.
    if (cell.Has("free") && Number(cell, "dailyLimit") <= 0) check.Fault(cell.place, "a free cell needs a daily limit");
  }
  for (const Use& cell : UsesOf(folder, "ShopAdCell")) {
    if (cell.place.file == "ShopAdCell.xml") continue;
    tagOnce(cell);
    if (!kAdItemKinds.contains(cell.Get("kind"))) check.Fault(cell.place, "kind should be Gold or Diamond");
  }
}

void CheckMonthCards(Checker& check) {
  const auto packs = check.Table<PurchaseConfig>();
  const auto contents = check.Table<PurchaseItemConfig>();
  const auto items = check.Table<ItemConfig>();
  // Follows the pack's first content to its item. An empty pack or a missing row yields null at
  // that step, and the answer is then false. Only the first content is looked at, so the privilege
  // must lead the list.
  const auto firstIsPrivilege = [&](const PurchaseConfig& pack) {
    const auto content = pack.iapItemId.empty() ? nullptr : contents.Find(pack.iapItemId[0]);
    const auto item = content ? items.Find(content->itemId) : nullptr;
    return item && item->itemType == kPrivilegeItem && !item->value.empty();
  };
  packs.Where([](auto& pack) { return !pack.dailyReward.empty(); })
      .Expect("iapItemId", "should begin with a privilege item, since the card's daily claim follows it",
              firstIsPrivilege);
  for (const Use& offer : UsesOf(check.ContentDir() / "templates", "MonthCardOffer")) {
    // A missing or unreadable iapId is looked up as -1.
    const auto pack = packs.Find(Number(offer, "iapId"));
    if (!pack || pack->dailyReward.empty()) check.Fault(offer.place, "iapId should be a card pack with a daily reward");
  }
}

}  // namespace

void CheckShopGoods(Checker& check) {
  CheckSingleItemCells(check);
  CheckMonthCards(check);
}

}  // namespace content
