/*
 * Gathers the active children, sorts them if asked, and sets each one's local x and y from its
 * index while keeping its z. OnWake registers CatchUpLayout for the layout phase, where it does
 * work only while mStale is set; the flag starts out true, so the first layout needs no request.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Fields.h"

namespace glimmora {
namespace {

// Ignores case and puts "_" before every letter and digit.
std::string SortKey(const std::string& name) {
  std::string key = name;
  for (char& letter : key) {
    // In ASCII "_" stands above the digits, so without this "a_2" would follow "a1".
    letter = letter == '_' ? '\x01' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return key;
}

}  // namespace

void Grid::Reposition() {
  mStale = false;
  std::vector<Ref<Transform>> cells;
  for (const auto& child : Trans().Children()) {
    if (child->Object().IsActiveSelf()) cells.push_back(child);
  }
  if (sortByName) {
    // Names that differ only in case, such as "Item" and "item", keep their child order.
    std::ranges::stable_sort(cells, {}, [](const Ref<Transform>& cell) { return SortKey(cell->Object().Name()); });
  }
  const int count = static_cast<int>(cells.size());
  const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
  Vec2 middle(0);
  if (centered && count > 0) {
    const int columns = std::min(count, perLine);
    const int rows = (count + perLine - 1) / perLine;
    // Five cells of 120 by 120 with three to a line make 3 columns and (5 + 2) / 3 = 2 rows, so
    // the middle is (120, -60) and the first cell lands at (-120, 60).
    middle = {static_cast<float>(columns - 1) * cellWidth / 2, -static_cast<float>(rows - 1) * cellHeight / 2};
  }
  for (int index = 0; index < count; ++index) {
    const int column = index % perLine;
    const int row = index / perLine;
    const Vec2 place(static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight);
    const Vec2 at = place - middle;
    cells[index]->SetLocalPosition({at.x, at.y, cells[index]->LocalPosition().z});
  }
}

void Grid::Describe(Fields& fields) {
  fields.Add("cellWidth", cellWidth);
  fields.Add("cellHeight", cellHeight);
  fields.Add("maxPerLine", maxPerLine);
  fields.Add("sortByName", sortByName);
  fields.Add("centered", centered);
}

void Grid::CatchUpLayout() {
  if (mStale) Reposition();
}

}  // namespace glimmora
