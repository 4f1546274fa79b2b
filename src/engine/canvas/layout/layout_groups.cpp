/*
 * Places the children of a group along one axis per call. Items picks the children, Measure adds
 * up their lengths with gaps and padding, StartOf aligns the result in the frame and Place docks
 * each child. Stacks treat their own direction and the one across it differently, while grids use
 * fixed cells.
 */
#include "engine/canvas/layout/layout_groups.h"

namespace engine {
namespace {

float GrowthOf(RectTransform& item) {
  const Ref<LayoutItem> hints = item.Get<LayoutItem>();
  return hints ? std::max(hints->grow, 0.f) : 0;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Items() {
  std::vector<RectTransform*> items;
  for (const Ref<SceneObject>& child : GetObject().Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    const Ref<LayoutItem> hints = child->Get<LayoutItem>();
    if (rect && child->IsActiveSelf() && !(hints && hints->ignored)) items.push_back(rect.Get());
  }
  if (reverse) std::ranges::reverse(items);
  return items;
}

// Content of 200 in a frame of 300 with 10 of padding on both sides leaves 80 to spare; at a
// fraction of 0.5 it starts at 10 + 40 = 50. The vertical fraction is turned round because
// distances here run down from the top.
float LayoutGroup::StartOf(AxisIndex axis, float contentLength) {
  const float spare = Frame().Size()[axis] - PaddingOn(axis) - contentLength;
  return axis == 0 ? padding.left + spare * FractionOf(align).x : padding.top + spare * (1 - FractionOf(align).y);
}

void LayoutGroup::Place(RectTransform& item, AxisIndex axis, float start, float length) {
  item.DockTo(axis == 0 ? Edge::Left : Edge::Top, start, length);
}

float StackLayout::LengthOf(RectTransform& item, AxisIndex axis) const {
  // A growing item counts with its hinted size or zero. Its present size already holds the share
  // it got last time, and counting that would keep it from shrinking again.
  if (axis == m_direction && GrowthOf(item) > 0) return std::max(item.Get<LayoutItem>()->size[axis], 0.f);
  const Ref<SizeFitter> fitter = item.Get<SizeFitter>();
  // The fitter of a child runs after the rules of its parent, so its result is worked out here
  // rather than read from a size that may be out of date.
  const bool fitsItself = fitter && fitter->IsRunning() && (axis == 0 ? fitter->width : fitter->height);
  return measure || fitsItself ? Layout::Preferred(item, axis) : item.Size()[axis];
}

float StackLayout::Measure(AxisIndex axis) {
  const std::vector<RectTransform*> items = Items();
  // The check for an empty list matters because the size is unsigned and 0 - 1 would wrap round.
  float length = axis == m_direction && !items.empty() ? spacing * (items.size() - 1) : 0;
  for (RectTransform* item : items) {
    length = axis == m_direction ? length + LengthOf(*item, axis) : std::max(length, LengthOf(*item, axis));
  }
  return length + PaddingOn(axis);
}

void StackLayout::Apply(AxisIndex axis) {
  if (axis != m_direction) return ApplyAcross(axis);
  const std::vector<RectTransform*> items = Items();
  float growth = 0;
  for (RectTransform* item : items) growth += GrowthOf(*item);
  const float needed = Measure(axis);
  // Room of 200 shared between growths of 1 and 3 gives 50 and 150. The items then fill the frame,
  // so the alignment has no effect.
  const float shared = growth > 0 ? std::max(Frame().Size()[axis] - needed, 0.f) : 0;
  float start = StartOf(axis, needed + shared - PaddingOn(axis));
  for (RectTransform* item : items) {
    const float length = LengthOf(*item, axis) + (shared > 0 ? shared * GrowthOf(*item) / growth : 0);
    Place(*item, axis, start, length);
    start += length + spacing;
  }
}

void StackLayout::ApplyAcross(AxisIndex axis) {
  const float room = std::max(Frame().Size()[axis] - PaddingOn(axis), 0.f);
  for (RectTransform* item : Items()) {
    float length = stretch ? room : LengthOf(*item, axis);
    // Measured children are held to the room across the stack; those keeping their own size may
    // stick out.
    if (measure) length = std::min(length, room);
    Place(*item, axis, StartOf(axis, length), length);
  }
}

int GridLayout::ColumnsFor(int count) {
  if (columns > 0) return columns;
  // Seven items in 3 rows need 3 columns. The minimum of 1 serves an empty grid, since the callers
  // divide by the result.
  if (rows > 0) return std::max(CeilToInt(double(count) / rows), 1);
  // One gap is added because n cells have n - 1 gaps: 320 wide, with cells of 100 and gaps of 10,
  // gives 330 / 110 = 3. The small addition below keeps rounding from losing a column that just
  // fits.
  const float room = Frame().Size().x - PaddingOn(0) + spacing.x;
  return std::max(FloorToInt(room / (cell.x + spacing.x) + 0.001f), 1);
}

float GridLayout::Measure(AxisIndex axis) {
  const int count = static_cast<int>(Items().size());
  const int cells = axis == 0 ? std::min(count, ColumnsFor(count)) : CeilToInt(double(count) / ColumnsFor(count));
  return cells * cell[axis] + std::max(cells - 1, 0) * spacing[axis] + PaddingOn(axis);
}

void GridLayout::Apply(AxisIndex axis) {
  const std::vector<RectTransform*> items = Items();
  const size_t perRow = ColumnsFor(static_cast<int>(items.size()));
  const float start = StartOf(axis, Measure(axis) - PaddingOn(axis));
  for (size_t i = 0; i < items.size(); ++i) {
    // With 3 per row, index 4 lands in column 1 of row 1. The alignment moves the grid as a whole,
    // so a short last row begins at the first column.
    const size_t place = axis == 0 ? i % perRow : i / perRow;
    Place(*items[i], axis, start + place * (cell[axis] + spacing[axis]), cell[axis]);
  }
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Widget>()
      .Field("padding", &LayoutGroup::padding)
      .Field("align", &LayoutGroup::align)
      .Field("reverse", &LayoutGroup::reverse);
}

void StackLayout::Describe(Type<StackLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &StackLayout::spacing)
      .Field("measure", &StackLayout::measure)
      .Field("stretch", &StackLayout::stretch);
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cell", &GridLayout::cell)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

}  // namespace engine
