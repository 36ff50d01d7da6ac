#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// One entry of a list, and the node that shows it for now.
struct ListCell {
  template <class T>
  Ref<T> Get() const {
    return node->GetComponentInChildren<T>(true);
  }

  Ref<Node> node;
  int index = 0;
  int row = 0;
  int column = 0;
};

// A scrolling list or grid (`<List>`) that has cells only for the entries in view, and reuses them as it moves. A cell
// is the template `cell`, named "cell<index>". Across the list it keeps a length it was given, or shares the room;
// along it, each row is as long as its cells ask for once they are filled.
class ListView : public ScrollView {
 public:
  using Filler = Delegate<void(const ListCell&)>;

  static void Describe(Type<ListView>& type);

  // Goes to the start, and fills the first cells inside this call.
  void Init(int count, Filler fill);
  void SetCount(int count, bool resetPosition = true);
  int Count() const { return count_; }
  // The name of the template that each cell is made from.
  const std::string& CellTemplate() const { return cell_; }
  // Fills the shown cells again.
  void Refresh() { SetCount(count_, false); }

  void ScrollToIndex(int index);
  // Scrolls no further than shows the entry's row whole, and only to the start of a row, so that no row stands cut at
  // the top: a list whose first rows show the entry stays at its start. Where the list's end keeps the row from
  // showing whole below a whole row, it ends at the start of the last row that can stand at the top, unless less than
  // half of that row would show below it.
  void BringIntoView(int index);
  // In the order of their entries.
  List<ListCell> ShownCells() const { return shown_; }

  int columns = 1;
  Vec2 gap;
  Padding padding;

 protected:
  void OnLoaded() override;
  void OnRectChanged() override { ShowRows(); }
  void OnScrolled() override { ShowRows(); }

 private:
  int RowCount() const { return (count_ + columns - 1) / columns; }
  float RowStart(int row) const;
  float SlotBreadth() const;
  Vec2 CellSize(const Node& cell) const;
  Ref<Node> TakeCell();
  void ShowRows();
  void ShowRow(int row);
  void HideCells(const Delegate<bool(const ListCell&)>& which);
  void PlaceCells();

  std::string cell_;
  Ref<Node> emptyHint_;  // active while there are no entries
  int count_ = 0;
  Filler fill_;
  List<float> rowLengths_;  // 0 until the row has been shown
  float usualLength_ = 0;
  List<ListCell> shown_;
  List<Ref<Node>> idle_;
  bool showing_ = false;
};

}  // namespace engine
