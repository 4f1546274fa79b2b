/*
 * Keeps item lengths beside a tree of partial sums, so that positions can be found without adding
 * up the whole list. SetLength and Splice must change both together.
 */
#include "engine/canvas/lists/item_spans.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

int LowestBit(int n) { return n & -n; }

}  // namespace

double ItemSpans::Start(int index) const {
  double sum = 0;
  // For index 6 this adds entry 6 (items 5 and 6) and entry 4 (items 1 to 4), counted from 1.
  for (int n = index; n > 0; n -= LowestBit(n)) sum += m_sums[n];
  return sum;
}

int ItemSpans::IndexAt(double distance) const {
  int passed = 0;
  for (int step = std::bit_floor(m_lengths.size()); step > 0; step /= 2) {
    // Staying below the count makes the last item the answer for any distance beyond the end. With
    // three lengths of 10, a distance of 25 passes two items and gives index 2.
    if (passed + step >= Count() || m_sums[passed + step] > distance) continue;
    passed += step;
    distance -= m_sums[passed];
  }
  return passed;
}

void ItemSpans::SetLength(int index, float length) {
  const double growth = double{length} - m_lengths[index];
  m_lengths[index] = length;
  for (int n = index + 1; n <= Count(); n += LowestBit(n)) m_sums[n] += growth;
}

void ItemSpans::Splice(int index, int removed, int added, float length) {
  m_lengths.insert(m_lengths.erase(m_lengths.begin() + index, m_lengths.begin() + index + removed), added, length);
  m_sums.resize(m_lengths.size() + 1);
  // Entries up to the index cover no changed length and stand. Later ones are rebuilt in rising
  // order from finished entries: entry 8 adds 7, 6 and 4 to its own length.
  for (int n = index + 1; n <= Count(); ++n) {
    m_sums[n] = m_lengths[n - 1];
    for (int step = 1; step < LowestBit(n); step *= 2) m_sums[n] += m_sums[n - step];
  }
}

}  // namespace engine
