/*
 * Checks that the market's scene templates and animation clips keep to the shape that the board
 * needs. CheckMarketBoard runs four checks in turn (layout, clips, fly-in, gift figure) and then
 * the sounds, effects and glow of the goods. Each check loads its files as Markup, searches the
 * element tree with Walk, All, First and Named, and reports what it finds through the shared
 * Checker. The checks hand no results to each other. Within one, a return or continue marks the
 * point where the rest cannot be judged without the missing piece.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"
#include "engine/scene/markup/Markup.h"

namespace content {
namespace {

using engine::Element;

// Equals kColumns x kRows. Change the three together, along with the fault texts below that spell
// out 21 and 3 x 7.
constexpr int kShelves = 21;
constexpr int kColumns = 3;  // shelves side by side
constexpr int kRows = 7;
constexpr int kCellsPerShelf = 3;
constexpr float kFlyInPause = 0.1f;  // the board's pause between two goods of a fly-in, unless it sets its own

const std::string kBoard = "templates/market/MarketGridBoard.xml";
const std::string kShelf = "templates/market/MarketShelf.xml";
const std::string kCell = "templates/market/MarketCell.xml";
const std::string kScreen = "templates/market/MarketPanel.xml";

// A template or clip of the content, with the places of its elements; empty when the file is missing or broken.
struct Markup {
  std::string file;  // relative to the content folder
  // Owns the tree that All, First and Named return pointers into, so those pointers last only as
  // long as this Markup.
  std::optional<Element> root;

  // A failed read leaves `root` empty instead of ending the run, so each check has to test it
  // before use.
  Markup(Checker& check, std::string name) : file(std::move(name)) {
    try {
      root = Element::Read(check.ContentDir() / file);
    } catch (const std::exception&) {
    }
  }

  // The line number is what follows the last colon of `where`, so a text ending in ".xml:12" gives
  // 12. Earlier colons do no harm, and without a colon the line is 0.
  Place At(const Element& element, std::string column) const {
    const size_t colon = element.where.rfind(':');
    const int line = colon == std::string::npos ? 0 : std::atoi(element.where.c_str() + colon + 1);
    return {file, line, std::move(column)};
  }
  // For faults about something absent, where there is no element whose line could be given.
  Place Top(std::string column) const { return {file, 0, std::move(column)}; }
};

// Visits the element itself first, then its children from first to last. First and Named rely on
// this order to return the earliest match.
void Walk(const Element& element, const std::function<void(const Element&)>& visit) {
  visit(element);
  for (const Element& child : element.children) Walk(child, visit);
}

// Every element of that tag, in document order.
std::vector<const Element*> All(const Element& root, std::string_view tag) {
  std::vector<const Element*> found;
  Walk(root, [&](const Element& element) {
    if (element.tag == tag) found.push_back(&element);
  });
  return found;
}

// The root counts as a candidate too. Null when nothing has the tag.
const Element* First(const Element& root, std::string_view tag) {
  const auto found = All(root, tag);
  return found.empty() ? nullptr : found.front();
}

// Walk cannot be stopped early, so the `!found` test is what keeps the first of several elements
// with the same name.
const Element* Named(const Element& root, std::string_view name) {
  const Element* found = nullptr;
  Walk(root, [&](const Element& element) {
    const std::string* own = element.Find("name");
    if (!found && own && *own == name) found = &element;
  });
  return found;
}

// The fallback stands in only for a missing attribute. One that is present but empty comes back
// empty.
std::string Value(const Element& element, std::string_view attribute, std::string fallback = {}) {
  const std::string* value = element.Find(attribute);
  return value ? *value : fallback;
}

// "1.5,2" gives {1.5, 2}. A part that is no number becomes 0, and an empty text gives an empty
// list, so callers test the size before they index.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> numbers;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ',')) numbers.push_back(std::strtof(part.c_str(), nullptr));
  return numbers;
}

// The words of a list such as "A_MarketItem A_MarketDargItem".
std::set<std::string> Words(const std::string& text) {
  // Repeated words collapse: "a a b" gives two words, not three.
  std::set<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

// The board: 21 shelves in id order that fill a centred rectangle of 3 x 7 shelves (9 x 7 cells), the special shelf
// among them once, and the hand's good, the ad node and the wait of a used-up board.
void CheckBoardLayout(Checker& check) {
  const Markup board(check, kBoard);
  if (!board.root) return check.Fault(board.Top("board"), "the market board's template is missing or broken");
  const Element* view = First(*board.root, "MarketGridBoard");
  if (!view) return check.Fault(board.Top("MarketGridBoard"), "the board needs its MarketGridBoard");
  for (const char* field : {"gridBuilder", "adGridNode", "refreshShopTime", "refreshShopNode"}) {
    if (Value(*view, field).empty()) check.Fault(board.At(*view, field), "the board must set it");
  }
  const Element* hand = First(*board.root, "MarketDragController");
  if (!hand || Value(*hand, "dragItem").empty() || Value(*hand, "dragLayer").empty()) {
    check.Fault(board.At(hand ? *hand : *view, "MarketDragController"), "the board needs a hand with its drag item");
  }
  const std::string adNode = Value(*view, "adGridNode");
  // The reference has a one-character prefix before the node's name, which substr(1) drops. An
  // empty value was already reported by the loop above.
  if (adNode.size() > 1 && !Named(*board.root, adNode.substr(1))) {
    check.Fault(board.At(*view, "adGridNode"), "names no node of the board");
  }

  const std::vector<const Element*> shelves = All(*board.root, "MarketShelf");
  if (static_cast<int>(shelves.size()) != kShelves) {
    check.Fault(board.Top("MarketShelf"), "the board must hold 21 shelves");
  }
  // Elements do not know their parent, so the walk looks for the one that has a MarketGridBuilder
  // among its children. That parent's size is the rectangle which the shelves divide.
  const Element* area = nullptr;
  Walk(*board.root, [&](const Element& element) {
    for (const Element& child : element.children) {
      if (child.tag == "MarketGridBuilder") area = &element;
    }
  });
  const std::vector<float> size = area ? Numbers(Value(*area, "size")) : std::vector<float>{};
  if (size.size() != 2) return check.Fault(board.Top("size"), "the shelves' area needs a size");
  // The share of one shelf: an area of 900 x 1400 gives 300 x 200.
  const float width = size[0] / kColumns;
  const float height = size[1] / kRows;
  int special = 0;
  for (size_t i = 0; i < shelves.size(); ++i) {
    const Element& shelf = *shelves[i];
    const int id = std::atoi(Value(shelf, "id").c_str());
    // The expected place is worked out from the id, so a shelf with a wrong id skips the position
    // check rather than bringing a second, misleading fault.
    if (id != static_cast<int>(i) + 1) {
      check.Fault(board.At(shelf, "id"), "shelves must come in id order from 1: positions follow their order");
      continue;
    }
    // Positions are measured from the centre of the area, with y growing upwards. With shelves of
    // 300 x 200, shelf 1 is column 0, row 0 and stands at (-300, 600), shelf 5 is column 1, row 1
    // at (0, 400), and shelf 21 is column 2, row 6 at (300, -600).
    const int column = (id - 1) % kColumns;
    const int row = (id - 1) / kColumns;
    // A shelf without `pos` counts as standing at 0,0, which is right only for shelf 11, the
    // middle one.
    const std::vector<float> pos = Numbers(Value(shelf, "pos", "0,0"));
    const float x = (column - (kColumns - 1) / 2.0f) * width;
    const float y = ((kRows - 1) / 2.0f - row) * height;
    // Half a unit of slack allows for positions that were rounded in the template.
    if (pos.size() != 2 || std::abs(pos[0] - x) > 0.5f || std::abs(pos[1] - y) > 0.5f) {
      check.Fault(board.At(shelf, "pos"), "a shelf must stand in its place of the centred 3 x 7 rectangle");
    }
    if (Value(shelf, "isSpecialGrid") == "true") {
      ++special;
      const auto listed =
          check.Table<Korvel::SupermarketLevel>()
              .Where([id](const Korvel::SupermarketLevel& level) { return level.unlock.IndexOf(id) >= 0; })
              .Count();
      if (listed > 0) check.Fault(board.At(shelf, "isSpecialGrid"), "the special shelf must not open with a level");
    }
  }
  // Shelves skipped for a wrong id are not counted, so a wrong id on the special shelf brings this
  // fault as well.
  if (special != 1) check.Fault(board.Top("isSpecialGrid"), "the board must have exactly one special shelf");

  const Markup shelf(check, kShelf);
  if (!shelf.root) return check.Fault(shelf.Top("shelf"), "the market shelf's template is missing or broken");
  if (static_cast<int>(All(*shelf.root, "MarketCell").size()) != kCellsPerShelf) {
    check.Fault(shelf.Top("MarketCell"), "a shelf holds three cells");
  }
  const Element* group = First(*shelf.root, "MarketGridUIGroup");
  // Words drops repeats, so a list that names one cell twice fails here too.
  if (!group || Words(Value(*group, "cellList")).size() != kCellsPerShelf) {
    check.Fault(shelf.Top("cellList"), "a shelf lists its three cells, left to right");
  }
  if (!First(*shelf.root, "MarketItemGroup")) {
    check.Fault(shelf.Top("MarketItemGroup"), "the shelf's goods carry the clear's events to the shelf");
  }
}

// Which clips the views play and the events in them: a landing and a step forward end in the shelves' check and show
// the good again; a clear takes the goods away and then draws the shelf again.
void CheckBoardClips(Checker& check) {
  // A template and the clips that its ClipPlayers must play.
  struct Player {
    std::string file;
    std::vector<std::string> clips;
  };
  for (const Player& player : {Player{kCell, {"A_MarketItem", "A_MarketDargItem", "A_MarketTipsScale"}},
                               Player{kShelf, {"A_MarketShelfClear"}}}) {
    const Markup markup(check, player.file);
    if (!markup.root) continue;
    std::set<std::string> played;
    // The clips of all players in the template are pooled, so it does not matter which of them
    // plays a clip.
    for (const Element* clips : All(*markup.root, "ClipPlayer")) played.merge(Words(Value(*clips, "clips")));
    for (const std::string& clip : player.clips) {
      if (!played.contains(clip)) check.Fault(markup.Top("clips"), "no ClipPlayer plays " + clip);
    }
  }
  // A clip and the calls it must make, in order of time. An empty list asks only that the clip can
  // be read.
  struct Events {
    std::string clip;
    std::vector<std::string> inOrder;
  };
  for (const Events& wanted :
       {Events{"A_MarketItem", {"OnShowIcon", "OnMarketCheckMatch"}},
        Events{"A_MarketDargItem", {"OnShowIcon", "OnMarketCheckMatch"}}, Events{"A_MarketTipsScale", {}},
        Events{"A_MarketShelfClear", {"PlayScaleAnimEnd", "RefreshGridUI"}}}) {
    const Markup clip(check, "clips/" + wanted.clip + ".xml");
    if (!clip.root) {
      check.Fault(clip.Top("clip"), "the market's clip is missing or broken");
      continue;
    }
    // Below any real time, so that a first event at 0 passes.
    float last = -1;
    for (const std::string& call : wanted.inOrder) {
      const Element* event = nullptr;
      for (const Element* candidate : All(*clip.root, "event")) {
        // If a clip makes the same call more than once, the last one in the document is the one
        // whose time is judged.
        if (Value(*candidate, "call") == call) event = candidate;
      }
      if (!event) {
        check.Fault(clip.Top("event"), "needs the event " + call);
        continue;
      }
      const float at = std::strtof(Value(*event, "at", "0").c_str(), nullptr);
      if (at < last) check.Fault(clip.At(*event, "at"), call + " must come after the event before it");
      // Keeps the latest time seen, so one early event does not loosen the test for the next.
      // Equal times are accepted.
      last = std::max(last, at);
    }
  }
}

// The fly-in: the next good leaves before the one before it has landed, so that the last arrival ends the fly-in.
// A flight lasts at least its burst and its shortest pause.
void CheckFlyIn(Checker& check) {
  const Markup screen(check, kScreen);
  const Markup board(check, kBoard);
  if (!screen.root || !board.root) return;
  const Element* view = First(*board.root, "MarketGridBoard");
  // The board's own value wins over the default, which also serves when the view is missing.
  const float pause =
      view ? std::strtof(Value(*view, "refreshOneItemFlyTime", std::to_string(kFlyInPause)).c_str(), nullptr)
           : kFlyInPause;
  for (const Element* fly : All(*screen.root, "FlyCell")) {
    if (Value(*fly, "flyType") != "Supermarket") continue;
    const float burst = std::strtof(Value(*fly, "_boomTime", "0").c_str(), nullptr);
    const std::vector<float> wait = Numbers(Value(*fly, "_randomWait", "0,0"));
    // The wait is random, so the shortest one is the worst case.
    const float shortest = wait.empty() ? 0 : *std::min_element(wait.begin(), wait.end());
    // With a pause of 0.1, a burst of 0.05 and a wait of "0.02,0.3" make 0.07 and fail, while a
    // burst of 0.1 makes 0.12 and passes. A flight exactly as long as the pause fails too.
    if (burst + shortest <= pause) {
      check.Fault(screen.At(*fly, "_randomWait"),
                  "a fly-in flight must last longer than the board's pause between goods");
    }
  }
}

// The gift of a full replenish bar is a figure that plays "idle".
void CheckGiftFigure(Checker& check) {
  const Markup screen(check, kScreen);
  if (!screen.root) return;
  // Follows the panel's reference to a named node and then to a UiFigure in or under it. A break
  // anywhere along the way leaves `puppet` null and ends in the one fault below, placed on the
  // panel if there is one.
  const Element* panel = First(*screen.root, "MarketPanel");
  const std::string name = panel ? Value(*panel, "skeletonGraphic") : std::string();
  const Element* figure = name.size() > 1 ? Named(*screen.root, name.substr(1)) : nullptr;
  const Element* puppet = figure ? First(*figure, "UiFigure") : nullptr;
  if (!puppet) {
    const Place place = panel ? screen.At(*panel, "skeletonGraphic") : screen.Top("skeletonGraphic");
    return check.Fault(place, "the gift must be a figure (UiFigure)");
  }
  if (!check.FigureNames("Look", "name").contains(Value(*puppet, "look"))) {
    check.Fault(screen.At(*puppet, "look"), "is no look");
  }
  // The look is not part of this question: it asks only that an animation of that name exists.
  if (!check.FigureNames("Animation", "name").contains("idle")) {
    check.Fault({"figures/animations.xml", 0, "Animation"}, "the market's gift plays \"idle\"");
  }
}

}  // namespace

void CheckMarketBoard(Checker& check) {
  CheckBoardLayout(check);
  CheckBoardClips(check);
  CheckFlyIn(check);
  CheckGiftFigure(check);
  check.FixedNames("the market's sounds", {"sound_ui_common_chick", "sound_ui_market_clear"}).Sound();
  check.FixedNames("the market's effects", {"P_Effect_MarketGridClear"}).Template();
  const auto goods = check.Table<Korvel::CommodityConfig>();
  // A single good may leave `precious` empty, but the count below does not let all of them do so.
  goods["precious"].Optional().Template();
  if (goods.Where([](const Korvel::CommodityConfig& good) { return !good.precious.empty(); }).Count() == 0) {
    check.Fault({"tables/CommodityConfig.csv", 0, "precious"}, "some goods should be precious and glow");
  }
}

}  // namespace content
