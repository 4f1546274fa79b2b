// Finishing a step whose callback may throw, without swallowing what it threw.
#pragma once

namespace engine {

/// Runs `step`, and then `rest` whether or not `step` threw; what `step` threw goes on after `rest`.
template <class Step, class Rest>
void AfterwardsToo(Step&& step, Rest&& rest) {
  try {
    step();
  } catch (...) {
    rest();
    throw;
  }
  rest();
}

}  // namespace engine
