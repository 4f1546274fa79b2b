/*
 * Keeps just enough row objects to fill the window and moves them from item to item as the list
 * scrolls or changes. Refresh repeats two steps until nothing is stale: ShowRowsInView fills the
 * gaps in m_visible, and MeasureRows corrects m_spans, which can bring other rows into view. A row
 * that loses its item waits in m_leaving, still switched on, where TakeRow looks first;
 * PutByLeavingRows then switches off what remains and keeps it in m_spare. A hook that changes the
 * list meanwhile sets m_stale, which sends the loop round again.
 */
#include "engine/canvas/lists/recycling_list.h"

#include "engine/canvas/masks.h"

namespace engine {
namespace {

/// Measuring moves rows, which may bring more into view. What this many rounds leave undone waits for the next frame.
constexpr int kMostRounds = 8;
/// Beyond as many as are in view.
constexpr size_t kMostSpareRows = 8;
// Spans are held to at least this, spacing included, so that rows which measure as nothing cannot
// crowd into view without limit.
constexpr float kShortestRow = 1;

}  // namespace

void RecyclingList::CheckChange(CountChange mode, int size, int index, int count) {
  const bool placed = mode == CountChange::Reset || (index >= 0 && index <= size);
  // A reset ignores the index. A misplaced index allows -1 items, so even a count of 0 fails. In a
  // list of 10, a removal at 7 may take up to 3 items.
  const int most = !placed                       ? -1
                   : mode == CountChange::Remove ? size - index
                   : mode == CountChange::Insert ? kMostItems - size
                                                 : kMostItems;
  if (count < 0 || count > most) throw Error("{} items at {} are out of range in a list of {}", count, index, size);
}

void RecyclingList::CheckInit() {
  if (std::exchange(m_initialized, true)) return;
  m_window = Params().content ? Params().content : SceneObject::Create("Content", &GetObject())->Add<RectTransform>();
  SceneObject& window = m_window->GetObject();
  window.GetOrAdd<RectMask>();
  if (!window.Get<Graphic>()) window.Add<Graphic>()->SetColor(kTransparent);
  if (!Params().content) window.MoveToFirst();
  if (Params().itemPrefab) Params().itemPrefab->SetActive(false);
  if (Params().bar) Params().bar->Changed.Add(this, [this](float value) { SetNormalizedPosition(value); });
  m_windowSize = m_window->Size();
  Refresh();
}

void RecyclingList::ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) {
  const int before = RowCount();
  CheckChange(mode, before, index, count);
  if (mode == CountChange::Reset) index = 0;
  const int removed = mode == CountChange::Reset ? before : mode == CountChange::Remove ? count : 0;
  const int added = mode == CountChange::Remove ? 0 : count;

  // Rows of removed items leave before the rest are renumbered, or two rows could share an index.
  // Removing 2 items at 3 releases rows 3 and 4, and row 5 becomes 3.
  Release([&](const ViewsHolder& row) { return row.ItemIndex >= index && row.ItemIndex < index + removed; });
  for (const Row& row : m_visible) row->ItemIndex += row->ItemIndex >= index ? added - removed : 0;
  const double oldSize = GetContentSize();
  m_spans.Splice(index, removed, added, std::max(kShortestRow, EstimatedLength() + Params().spacing));
  // Moving by the growth keeps the distance to the end: when the content grows from 1000 to 1200,
  // a scroll of 300 becomes 500. The limits depend on the new spans, so this follows the splice.
  m_scroll = Limited(m_scroll + (keepEnd ? GetContentSize() - oldSize : 0));
  if (!keepVelocity) m_velocity = 0;
  Refresh();
  OnItemsRefreshed(before, RowCount());
}

std::shared_ptr<ViewsHolder> RecyclingList::GetItemViewsHolder(int visibleIndex) const {
  return visibleIndex >= 0 && visibleIndex < VisibleItemsCount() ? m_visible[visibleIndex] : nullptr;
}

// The spacing after the last row does not count: 3 rows of 100 with a spacing of 10 come to 330 -
// 10 = 320, plus the padding.
double RecyclingList::GetContentSize() const {
  const Vec2 padding = Params().padding.Low() + Params().padding.High();
  return padding[Axis()] + (RowCount() > 0 ? m_spans.Start(RowCount()) - Params().spacing : 0);
}

float RecyclingList::Breadth() const { return Params().padding.Shrink(Window().LocalRect()).Size()[1 - Axis()]; }

float RecyclingList::EstimatedLength() const {
  const Ref<RectTransform> original = Params().itemPrefab ? Params().itemPrefab->Get<RectTransform>() : nullptr;
  return original ? original->Size()[Axis()] : 100;
}

void RecyclingList::Refresh() {
  // A call from a hook gets no further than setting this flag, and the loop already under way
  // takes it up. Busy ends the refresh even when something throws.
  m_stale = true;
  if (m_refreshing || !m_initialized || !IsRunning()) return;
  struct Busy {
    bool& flag;
    ~Busy() { flag = false; }
  } busy{m_refreshing = true};

  for (int round = 0; round < kMostRounds && m_stale && IsRunning(); ++round) {
    m_stale = false;
    // Worked out anew in each round, since measuring rows at or before the target shifts where it
    // lies.
    if (m_jump && RowCount() > 0) m_scroll = ScrollFor(*m_jump);
    ShowRowsInView();
    MeasureRows();
  }
  if (!m_stale) m_jump.reset();
  PutByLeavingRows();
  if (!IsRunning()) return;
  for (const Row& row : m_visible) {
    Place(*row, m_spans.Length(row->ItemIndex) - Params().spacing);
    row->m_seen = true;
  }
  Report();
}

void RecyclingList::ShowRowsInView() {
  const double from = m_scroll - LeadingPadding();
  const int first = m_spans.IndexAt(from);
  const int end = std::min(RowCount(), m_spans.IndexAt(from + GetViewportSize()) + 1);
  Release([&](const ViewsHolder& row) { return row.ItemIndex < first || row.ItemIndex >= end || !row.root; });

  // A hook that changes the list makes it stale, and the next round starts afresh.
  for (int index = first; index < end && !m_stale && IsRunning(); ++index) {
    // The rows kept are in order, perhaps with gaps, and the places before this one are filled by
    // now. With rows 4 and 5 kept and `first` at 3, place 0 holds 4, so row 3 is inserted ahead of
    // it.
    if (index - first < VisibleItemsCount() && m_visible[index - first]->ItemIndex == index) continue;
    const Row row = TakeRow(index);
    // TakeRow runs hooks, after which the index may stand for another item. The row waits in
    // m_leaving for the next round or for being put by.
    if (m_stale || !row->root) return m_leaving.push_back(row);
    row->ItemIndex = index;
    // Cleared before the row is filled, since UpdateViewsHolder may ask for a measurement through
    // ScheduleTwinPass.
    row->m_seen = row->m_toMeasure = false;
    m_visible.insert(m_visible.begin() + (index - first), row);
    Place(*row, row->m_originalSize[Axis()]);
    Guarded("filling a row of a list", [&] { UpdateViewsHolder(*row); });
  }
}

RecyclingList::Row RecyclingList::TakeRow(int index) {
  for (std::vector<Row>* rows : {&m_leaving, &m_spare}) {
    const auto found =
        std::ranges::find_if(*rows, [&](const Row& row) { return row->root && IsRecyclable(*row, index); });
    if (found == rows->end()) continue;
    const Row row = *found;
    rows->erase(found);
    // A spare row had this call already, with -1, when it was put by.
    if (rows == &m_leaving) Guarded("recycling a row", [&] { OnBeforeRecycleOrDisableViewsHolder(*row, index); });
    if (row->root) row->root->GetObject().SetActive(true);
    return row;
  }
  return CreateViewsHolder(index);
}

void RecyclingList::Release(const std::function<bool(const ViewsHolder&)>& leaves) {
  std::erase_if(m_visible, [&](const Row& row) {
    if (!leaves(*row)) return false;
    m_leaving.push_back(row);
    return true;
  });
}

void RecyclingList::ReleaseAll() {
  Release([](const ViewsHolder&) { return true; });
  m_stale = true;
}

void RecyclingList::PutByLeavingRows() {
  // Emptied first, so that rows which a hook releases meanwhile collect in a fresh m_leaving.
  for (const Row& row : std::exchange(m_leaving, {})) {
    if (row->root) Guarded("recycling a row", [&] { OnBeforeRecycleOrDisableViewsHolder(*row, -1); });
    if (!row->root) continue;
    row->root->GetObject().SetActive(false);
    m_spare.push_back(row);
  }
  while (m_spare.size() > m_visible.size() + kMostSpareRows) {
    const Row oldest = m_spare.front();
    m_spare.erase(m_spare.begin());
    Guarded("destroying a row", [&] { OnBeforeDestroyViewsHolder(*oldest, false); });
    if (oldest->root) oldest->root->GetObject().Destroy();
  }
}

void RecyclingList::MeasureRows() {
  const auto isDue = [](const Row& row) { return row->root && (row->m_toMeasure || row->m_marked); };
  if (std::ranges::none_of(m_visible, isDue)) return;
  // Read before the loop, which alters both the scroll and the range. A list within 1 of its end
  // follows all growth, and one at its start stays there. Otherwise only growth before the anchor,
  // the first row already seen, moves the scroll: if row 4 proves 40 longer than estimated,
  // m_scroll gains 40 and row 5 stays put.
  const bool atEnd = m_scroll > 0 && std::abs(m_scroll - Range()) < 1;
  const auto seen = std::ranges::find_if(m_visible, [](const Row& row) { return row->m_seen; });
  const int anchor = (seen == m_visible.end() ? m_visible.front() : *seen)->ItemIndex;
  const bool atStart = m_scroll == 0, withinLimits = m_scroll == Limited(m_scroll);

  for (const Row& row : std::vector(m_visible)) {
    if (!isDue(row)) continue;
    row->m_toMeasure = false;
    Guarded("measuring a row", [&] {
      const float length = std::max(kShortestRow, UpdateItemSizeOnTwinPass(*row) + Params().spacing);
      if (!std::ranges::count(m_visible, row)) return;
      const float growth = length - m_spans.Length(row->ItemIndex);
      m_spans.SetLength(row->ItemIndex, length);
      if (atEnd || (row->ItemIndex < anchor && !atStart)) m_scroll += growth;
      m_stale |= growth != 0;
      OnItemSizeChangedPreTwinPass(*row);
    });
  }
  // A list that was already pulled beyond an end is not snapped back here; Coast brings it back
  // gradually.
  if (withinLimits) m_scroll = Limited(m_scroll);
}

void RecyclingList::Place(ViewsHolder& row, float length) const {
  if (!row.root) return;
  // Narrowed to float only after the subtraction: far down a long list both terms are large and
  // their difference is small.
  const float start = static_cast<float>(LeadingPadding() + m_spans.Start(row.ItemIndex) - m_scroll);
  const Insets& padding = Params().padding;
  row.root->DockTo(Edge::Left, Params().horizontal ? start : padding.left, Params().horizontal ? length : Breadth());
  row.root->DockTo(Edge::Top, Params().horizontal ? padding.top : start, Params().horizontal ? Breadth() : length);
}

void RecyclingList::OnDestroy() {
  for (std::vector<Row>* rows : {&m_visible, &m_leaving, &m_spare}) {
    for (const Row& row : std::exchange(*rows, {})) {
      // Leaving rows count as active, since they have not been switched off yet.
      Guarded("destroying a row", [&] { OnBeforeDestroyViewsHolder(*row, rows != &m_spare); });
      if (row->root) row->root->GetObject().Destroy();
    }
  }
}

void RecyclingList::Describe(Type<RecyclingList>& type) {
  using Self = RecyclingList;
  type.Base<Widget>()
      .Property("IsInitialized", &Self::IsInitialized)
      .Property("VisibleItemsCount", &Self::VisibleItemsCount)
      .Property("position", &Self::GetNormalizedPosition, &Self::SetNormalizedPosition)
      .Event("pull", &Self::Pulled)
      .Method("CheckInit", &Self::CheckInit)
      .Method("GetItemsCount", &Self::GetItemsCount)
      .Method("ChangeItemsCount", &Self::ChangeItemsCount, {-1, false, false})
      .Method("GetItemViewsHolder", &Self::GetItemViewsHolder)
      .Method("GetContentSize", &Self::GetContentSize)
      .Method("GetViewportSize", &Self::GetViewportSize)
      .Method("JumpTo", [](Self& self, int row, float offset, float pivot) { self.JumpTo({row, offset, pivot}); },
              {0, 0})
      .Method("CancelUserAnimations", &Self::CancelUserAnimations);
}

}  // namespace engine
