/*
 * Shows a long list with nodes for just the rows in view. Cells come from a pool of hidden ones or
 * from the template, are filled by the caller's function, then measured and placed. Rows not
 * measured yet count with the length of the last measured one, so positions and the content's
 * length become exact as rows are shown. Init has to come first, because changing the count calls
 * the filler.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/Templates.h"

namespace engine {

void ListView::Describe(Type<ListView>& type) {
  type.Base<ScrollView>()
      .Required("cell", &ListView::cell_)
      .Field("columns", &ListView::columns)
      .Field("gap", &ListView::gap)
      .Field("padding", &ListView::padding)
      .Field("emptyHint", &ListView::emptyHint_);
}

void ListView::OnLoaded() {
  if (!Templates::Exists(cell_)) throw Error(fmt::format("there is no template named {}", cell_));
  if (columns < 1) throw Error("a list has at least one column");
  if (!content_) content_ = Node::Create("content", GetNode())->AddComponent<RectTransform>();
}

void ListView::Init(int count, Filler fill) {
  fill_ = std::move(fill);
  SetCount(count);
}

void ListView::SetCount(int count, bool resetPosition) {
  // A copy, since cells are hidden and the filler runs while this list is being walked.
  const List<ListCell> before = shown_;
  count_ = std::max(count, 0);
  // New rows start at 0, which stands for not measured yet.
  rowLengths_.resize(RowCount());
  if (emptyHint_) emptyHint_->SetActive(count_ == 0);
  HideCells([&](const ListCell& cell) { return cell.index >= count_; });
  Layout::Flush();

  // The cells that stay are filled where they are, so that a press on one of them lives on.
  for (const ListCell& cell : before) {
    // The filler may itself hide cells, so each is checked again just before its turn.
    if (cell.index < count_ && cell.node->IsActiveSelf()) fill_(cell);
  }
  // Refilled cells may have changed size, so the content's length is updated before the offset is
  // set.
  PlaceCells();
  SetOffset(resetPosition ? Vec2() : Offset());
  ShowRows();
}

void ListView::ScrollToIndex(int index) {
  Vec2 offset;
  // The padding before the first row is taken off, so row 0 gives offset 0. Unmeasured rows on the
  // way make the target an estimate.
  offset[Axis()] = RowStart(Clamp(index / columns, 0, RowCount())) - RowStart(0);
  SetOffset(offset);
}

// Finds the smallest offset that starts at a row and shows the wanted one whole, whatever the
// present position. With rows of 100 and a view of 250, row 3 ends at 400, so offset 100 falls
// short and 200 does.
void ListView::BringIntoView(int index) {
  if (RowCount() == 0) return;
  Layout::Flush();
  const int along = Axis();
  const int row = Clamp(index / columns, 0, RowCount() - 1);
  const float view = Viewport().Size()[along];
  const float most = MaxOffset()[along];
  const auto lengthOf = [&](int at) { return rowLengths_[at] > 0 ? rowLengths_[at] : usualLength_; };
  const float rowEnd = RowStart(row) + lengthOf(row);
  constexpr float kSlack = 0.5f;
  float offset = 0;
  bool isWhole = rowEnd <= view + kSlack;
  for (int first = 1; first <= row && !isWhole; ++first) {
    const float at = RowStart(first) - RowStart(0);
    if (at > most + kSlack) {
      // The list ends first. At its end the row shows whole; the row above it is cut there by this much.
      if (most - offset > lengthOf(first - 1) / 2) offset = most;
      break;
    }
    offset = at;
    isWhole = rowEnd - at <= view + kSlack;
  }
  Vec2 scrolled;
  scrolled[along] = offset;
  SetOffset(scrolled);
}

// Also takes the number of rows itself, which gives the end of the list with one gap after the
// last row.
float ListView::RowStart(int row) const {
  float start = horizontal ? padding.left : padding.top;
  for (int i = 0; i < row; ++i) start += (rowLengths_[i] > 0 ? rowLengths_[i] : usualLength_) + gap[Axis()];
  return start;
}

float ListView::SlotBreadth() const {
  const int across = 1 - Axis();
  // A view 340 across with 20 of padding, three columns and gaps of 10 leaves 100 for each.
  return (Viewport().Size()[across] - padding.Total()[across] - gap[across] * (columns - 1)) / columns;
}

Vec2 ListView::CellSize(const Node& cell) const {
  const float breadth = cell.GetRect()->GivenLength(1 - Axis()).value_or(SlotBreadth());
  return horizontal ? Vec2(Layout::PreferredWidth(cell), breadth)
                    : Vec2(breadth, Layout::PreferredHeight(cell, breadth));
}

Ref<Node> ListView::TakeCell() {
  if (idle_.empty()) return Templates::Instantiate(cell_, Content().GetNode());
  // A reused cell still shows its former entry until ShowRow fills it.
  const Ref<Node> cell = idle_.back();
  idle_.pop_back();
  cell->SetActive(true);
  return cell;
}

void ListView::ShowRows() {
  // Filling and placing cells can lead back here, and a nested run would change the list of shown
  // cells under the outer one.
  if (count_ == 0 || std::exchange(showing_, true)) return;
  Guard("List", [&] {
    const float from = std::max(Offset()[Axis()], 0.0f), to = from + Viewport().Size()[Axis()];
    int first = 0;
    while (first + 1 < RowCount() && RowStart(first + 1) < from) ++first;
    // Hiding comes first, so that the cells of rows leaving the view serve the rows entering it.
    HideCells([&](const ListCell& cell) { return cell.row < first || (cell.row > first && RowStart(cell.row) > to); });
    // The start is worked out anew at each step, because showing a row replaces its estimated
    // length with the measured one.
    for (int row = first; row < RowCount() && (row == first || RowStart(row) <= to); ++row) ShowRow(row);
    PlaceCells();
  });
  showing_ = false;
}

void ListView::ShowRow(int row) {
  for (int index = row * columns; index < std::min((row + 1) * columns, count_); ++index) {
    if (shown_.Any([index](const ListCell& cell) { return cell.index == index; })) continue;
    const ListCell cell{TakeCell(), index, row, index % columns};
    cell.node->SetName(fmt::format("cell{}", index));
    shown_.push_back(cell);
    fill_(cell);
    // Measured after filling, since the content decides the length. The minimum of 1 keeps a
    // measured row apart from an unmeasured one.
    usualLength_ = rowLengths_[row] = std::max(CellSize(*cell.node)[Axis()], 1.0f);
  }
}

void ListView::HideCells(const Delegate<bool(const ListCell&)>& which) {
  const List<ListCell> leaving = shown_.Where(which);
  // Taken off the list before being switched off, so that nothing triggered by that finds them
  // still listed as shown.
  shown_.RemoveIf(which);
  for (const ListCell& cell : leaving) {
    cell.node->SetActive(false);
    idle_.push_back(cell.node);
  }
}

void ListView::PlaceCells() {
  const int along = Axis(), across = 1 - along;
  // In order of index, earlier rows have their final length before later ones are placed, and
  // column 0 comes first to restart its row's length.
  shown_.Sort([](const ListCell& a, const ListCell& b) { return a.index < b.index; });
  for (int i = 0; i < shown_.Count(); ++i) {
    const auto& [node, index, row, column] = shown_[i];
    const Vec2 size = CellSize(*node);
    rowLengths_[row] = column == 0 ? size[along] : std::max(rowLengths_[row], size[along]);
    Vec2 corner(padding.left, padding.top);
    corner[along] = RowStart(row);
    // A cell narrower than its slot is centred: 80 in a slot of 100 moves by 10.
    corner[across] += column * (SlotBreadth() + gap[across]) + (SlotBreadth() - size[across]) / 2;
    Layout::Place(*node, corner, size);
    node->SetSiblingIndex(i);
  }
  // Takes back the gap after the last row: three rows of 50, gaps of 10 and padding of 5 give 185
  // - 5 = 180.
  const float tail = (horizontal ? padding.right : padding.bottom) - gap[along];
  Content().SetLength(along, RowStart(RowCount()) + tail);
}

}  // namespace engine
