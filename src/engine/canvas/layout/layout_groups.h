// Rules that place an object's active children in a row, a column or a grid.
#pragma once

#include "engine/canvas/layout/layout.h"

namespace engine {

/// Call InvalidateLayout after changing a field.
class LayoutGroup : public LayoutRule, public Measurable {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Insets padding;
  Align align = Align::TopLeft;
  bool reverse = false;

  bool PlacesChildren() const override { return true; }

 protected:
  std::vector<RectTransform*> Items();
  float PaddingOn(AxisIndex axis) const { return padding.Low()[axis] + padding.High()[axis]; }
  /// Distances run from the left, or down from the top, of the group's rectangle.
  float StartOf(AxisIndex axis, float contentLength);
  static void Place(RectTransform& item, AxisIndex axis, float start, float length);
};

class StackLayout : public LayoutGroup {
 public:
  static void Describe(Type<StackLayout>& type);

  float spacing = 0;
  bool measure = false;  ///< Children get the size that their content asks for; otherwise they keep their own.
  bool stretch = false;  ///< Children fill the stack from side to side.

  float Measure(AxisIndex axis) override;
  void Apply(AxisIndex axis) override;

 protected:
  explicit StackLayout(AxisIndex direction) : m_direction(direction) {}

 private:
  float LengthOf(RectTransform& item, AxisIndex axis) const;
  void ApplyAcross(AxisIndex axis);

  AxisIndex m_direction;
};

class RowLayout : public StackLayout {
 public:
  static void Describe(Type<RowLayout>& type) { type.Base<StackLayout>(); }
  RowLayout() : StackLayout(0) {}
};

class ColumnLayout : public StackLayout {
 public:
  static void Describe(Type<ColumnLayout>& type) { type.Base<StackLayout>(); }
  ColumnLayout() : StackLayout(1) {}
};

/// Fills row after row.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cell{100, 100};
  Vec2 spacing;
  int columns = 0;  ///< With 0, as many as `rows` needs; with both 0, as many as fit.
  int rows = 0;

  float Measure(AxisIndex axis) override;
  void Apply(AxisIndex axis) override;

 private:
  int ColumnsFor(int count);
};

}  // namespace engine
