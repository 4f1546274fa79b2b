// Where each item of a long list lies along it.
#pragma once

#include <vector>

namespace engine {

/// Asking and resizing take logarithmic time. Sums are doubles, which stay exact to the pixel in a list of millions.
class ItemSpans {
 public:
  int Count() const { return static_cast<int>(m_lengths.size()); }
  float Length(int index) const { return m_lengths[index]; }
  /// The sum of the lengths before it; `index` may be the count.
  double Start(int index) const;
  /// The item that covers the distance, or the nearest one; 0 in an empty list.
  int IndexAt(double distance) const;

  void SetLength(int index, float length);
  /// Takes `removed` items out at `index`, and puts `added` of that length in.
  void Splice(int index, int removed, int added, float length);

 private:
  std::vector<float> m_lengths;
  /// A binary indexed tree: entry n, counted from 1, sums as many lengths up to the nth as n's lowest bit says.
  std::vector<double> m_sums{0};
};

}  // namespace engine
