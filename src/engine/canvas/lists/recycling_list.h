// A scrolling list of any length, of which only the rows in view exist.
#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/lists/item_spans.h"
#include "engine/canvas/lists/views_holder.h"

namespace engine {

struct ListParams {
  Ref<SceneObject> itemPrefab;  ///< An inactive object that rows are copies of. Its length stands for unmeasured rows.
  Ref<RectTransform> content;   ///< The window that rows lie in. By default a new child that fills the list.
  bool horizontal = false;
  float spacing = 0;
  Insets padding;
  Ref<ScrollBar> bar;  ///< Hidden while there is nothing to scroll.

  template <class P>
  static void Describe(Type<P>& type) {
    type.Field("itemPrefab", &P::itemPrefab)
        .Field("content", &P::content)
        .Field("horizontal", &P::horizontal)
        .Field("spacing", &P::spacing)
        .Field("padding", &P::padding)
        .Field("bar", &P::bar);
  }
};

enum class CountChange { Reset, Insert, Remove };

/// A change shows at once while the list is initialised and running, and otherwise as soon as it is. The hooks may
/// change the list themselves.
class RecyclingList : public Widget, public PointerHandler {
 public:
  static constexpr int kMostItems = 5'000'000;

  /// Scrolls so that the fraction `pivot` of the row lies at the fraction `offset` of the window, both from the start.
  struct Target {
    int row = 0;
    float offset = 0;
    float pivot = 0;
  };

  static void Describe(Type<RecyclingList>& type);
  /// Throws Error unless a list of `size` items can take the change.
  static void CheckChange(CountChange mode, int size, int index, int count);
  RecyclingList();

  /// A drag ended this many windows before the start, or, when negative, beyond the end.
  Event<float> Pulled;

  /// Its first frame does this at the latest.
  void CheckInit();
  bool IsInitialized() const { return m_initialized; }

  virtual int GetItemsCount() const { return RowCount(); }
  /// With `keepEnd` the content's end stays where it is on the screen; otherwise its start does.
  virtual void ChangeItemsCount(CountChange mode, int count, int index = -1, bool keepEnd = false,
                                bool keepVelocity = false);

  int RowCount() const { return m_spans.Count(); }
  int VisibleItemsCount() const { return static_cast<int>(m_visible.size()); }
  /// Null beyond the visible rows.
  std::shared_ptr<ViewsHolder> GetItemViewsHolder(int visibleIndex) const;
  /// Along the direction of scrolling.
  double GetContentSize() const;
  float GetViewportSize() const { return Window().Size()[Axis()]; }
  /// As a ScrollView's: 1 at the top, or 0 at the left.
  double GetNormalizedPosition() const;
  void SetNormalizedPosition(double position);

  /// Throws Error for a row that it does not have.
  void JumpTo(Target target);
  /// False for a row that it does not have, or when a glide is under way that it may not replace.
  bool GlideTo(Target target, float seconds, std::function<void(float)> onProgress = nullptr,
               std::function<void()> onDone = nullptr, bool replace = true);
  /// Ends a glide. The list calls it when the user takes hold.
  virtual void CancelUserAnimations() { m_glide.reset(); }

  void OnPointer(PointerEvent& event) override;

 protected:
  using Row = std::shared_ptr<ViewsHolder>;

  virtual const ListParams& Params() const = 0;
  virtual Row CreateViewsHolder(int itemIndex) = 0;
  virtual void UpdateViewsHolder(ViewsHolder& row) = 0;
  virtual bool IsRecyclable(const ViewsHolder& /*row*/, int /*itemIndex*/) { return true; }
  /// The new index is -1 for a row that is put by.
  virtual void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& /*row*/, int /*newItemIndex*/) {}
  virtual void OnBeforeDestroyViewsHolder(ViewsHolder& row, bool /*isActive*/) { row.OnBeforeDestroy(); }
  virtual float UpdateItemSizeOnTwinPass(ViewsHolder& row) { return row.Rebuild(Axis()); }
  /// Its height, or its width in a horizontal list, has been measured.
  virtual void OnItemSizeChangedPreTwinPass(ViewsHolder& /*row*/) {}
  virtual void RebuildLayoutDueToScrollViewSizeChange() { ReleaseAll(); }
  virtual void OnItemsRefreshed(int /*previousCount*/, int /*newCount*/) {}
  virtual void OnScrollPositionChanged(double /*normalizedPosition*/) {}

  /// For UpdateViewsHolder: has the row measured in a second pass. A list that shows its end then goes on doing so,
  /// and in any other the rows that were in view stay where they are.
  void ScheduleTwinPass(ViewsHolder& row) { row.m_toMeasure = true; }
  AxisIndex Axis() const { return Params().horizontal ? 0 : 1; }
  RectTransform& Window() const { return m_window ? *m_window : Frame(); }
  /// What a row has from side to side.
  float Breadth() const;
  /// Of a row that has not been measured.
  virtual float EstimatedLength() const;

  void OnFirstFrame() override { CheckInit(); }
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Glide {
    Target target;
    double from = 0;
    float seconds = 0;
    float elapsed = 0;
    std::function<void(float)> onProgress;
    std::function<void()> onDone;
  };

  // Rows
  void Refresh();
  void ShowRowsInView();
  Row TakeRow(int index);
  void Release(const std::function<bool(const ViewsHolder&)>& leaves);
  void ReleaseAll();
  void PutByLeavingRows();
  void MeasureRows();
  void Place(ViewsHolder& row, float length) const;
  void Report();

  // Scrolling
  float LeadingPadding() const { return Params().horizontal ? Params().padding.left : Params().padding.top; }
  double Range() const { return std::max(0., GetContentSize() - GetViewportSize()); }
  double Limited(double scroll) const { return Clamp(scroll, 0, Range()); }
  double ScrollFor(Target target) const;
  void SetScroll(double scroll);
  /// How far from the window's start a screen point lies.
  float DistanceOf(Vec2 screenPoint) const;
  void Coast(float seconds);
  void AdvanceGlide(float seconds);

  Ref<RectTransform> m_window;
  Vec2 m_windowSize;
  ItemSpans m_spans;           ///< Each includes the spacing that follows it.
  std::vector<Row> m_visible;  ///< By item index.
  std::vector<Row> m_leaving;  ///< Without an item, but not yet switched off.
  std::vector<Row> m_spare;
  bool m_initialized = false;
  bool m_stale = false;
  bool m_refreshing = false;

  double m_scroll = 0;  ///< From the content's start to the window's.
  double m_reportedScroll = 0;
  float m_velocity = 0;
  float m_draggedThisFrame = 0;
  std::optional<float> m_dragPoint;
  std::optional<Target> m_jump;  ///< Held until the rows round it have been measured.
  std::optional<Glide> m_glide;
};

/// A list, or a grid, with the kind of parameters that its subclass works with.
template <class ParamsType, class Adapter = RecyclingList>
class WithParams : public Adapter {
 public:
  ParamsType Parameters;

 protected:
  const ParamsType& Params() const final { return Parameters; }
};

}  // namespace engine
