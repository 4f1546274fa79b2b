/*
 * Gathers objects whose layout has changed in one shared queue and applies their rules in the
 * layout phase, or sooner when Flush is called. Invalidate climbs to the topmost object whose
 * layout can be affected, and Flush works down from there, widths before heights.
 */
#include "engine/canvas/layout/layout.h"

namespace engine {
namespace {

/// Rules that feed each other get this many rounds a frame.
constexpr int kMostRounds = 8;

struct LayoutQueue : Object {
  LayoutQueue() { Engine::On(Phase::Layout).Add(this, Layout::Flush); }

  std::vector<Ref<SceneObject>> waiting;
  Ref<SceneObject> current;
  int64_t work = 0;
};

bool PlacesChildren(SceneObject& object) {
  return std::ranges::any_of(RunningOn<LayoutRule>(object), &LayoutRule::PlacesChildren);
}

void ApplyRules(SceneObject& object, AxisIndex axis) {
  std::vector<LayoutRule*> rules = RunningOn<LayoutRule>(object);
  // False sorts before true, so rules that size the object itself run before those that place
  // children inside that size. It also means that the last rule tells whether any places children.
  std::ranges::stable_sort(rules, {}, &LayoutRule::PlacesChildren);
  for (LayoutRule* rule : rules) {
    Layout::CountWork();
    rule->Apply(axis);
  }
  if (rules.empty() || !rules.back()->PlacesChildren()) return;
  for (const Ref<SceneObject>& child : object.Children()) ApplyRules(*child, axis);
}

}  // namespace

void Layout::Invalidate(SceneObject& object) {
  Ref<SceneObject> top = &object;
  while (top && top->Parent() && PlacesChildren(*top->Parent())) top = top->Parent();
  LayoutQueue& queue = Service<LayoutQueue>();
  // Changes that the rules make beneath the object being laid out lead back to it and are dropped
  // here; otherwise each pass would queue another.
  if (!top || top == queue.current || RunningOn<LayoutRule>(*top).empty()) return;
  if (std::ranges::count(queue.waiting, top) == 0) queue.waiting.push_back(top);
}

void Layout::Flush() {
  LayoutQueue& queue = Service<LayoutQueue>();
  // A rule that calls Flush while being applied gets nothing done.
  if (queue.current) return;
  for (int round = 0; round < kMostRounds; ++round) {
    // Taking the list out lets rules queue other objects for the next round. What still waits
    // after the last round stays for the next flush.
    for (const Ref<SceneObject>& top : std::exchange(queue.waiting, {})) {
      if (!top) continue;
      queue.current = top;
      Guarded("a layout rule", [&] {
        for (AxisIndex axis : {0, 1}) ApplyRules(*top, axis);
      });
    }
    queue.current = nullptr;
  }
}

float Layout::Preferred(RectTransform& rect, AxisIndex axis) {
  if (const auto item = rect.Get<LayoutItem>(); item && item->IsRunning() && item->size[axis] >= 0) {
    return item->size[axis];
  }
  // A layout knows better than the picture behind it.
  std::optional<float> size;
  for (Measurable* content : RunningOn<Measurable>(rect.GetObject())) {
    // The first content counts unless a layout rule follows: an image of 64 and a column of 200
    // give 200, in either order.
    if (!size || dynamic_cast<LayoutRule*>(content)) size = content->Measure(axis);
  }
  return size.value_or(rect.Size()[axis]);
}

int64_t Layout::WorkDone() { return Service<LayoutQueue>().work; }
void Layout::CountWork() { ++Service<LayoutQueue>().work; }

void SizeFitter::Apply(AxisIndex axis) {
  if (axis == 0 ? width : height) Frame().SetLength(axis, Layout::Preferred(Frame(), axis));
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Base<Widget>().Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Base<Widget>()
      .Field("size", &LayoutItem::size)
      .Field("grow", &LayoutItem::grow)
      .Field("ignored", &LayoutItem::ignored);
}

}  // namespace engine
