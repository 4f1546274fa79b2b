#include "physics/shot/keyframes.h"

namespace physics {
namespace {

constexpr float kSendInterval = 66 * MIN_STEP_TIME;

bool AreAlike(const BallMoveInfo& a, const BallMoveInfo& b) {
  const Vec3 offset = a.ptPos - b.ptPos;
  return a.iState == b.iState && glm::dot(offset, offset) < 1e-10f && glm::dot(a.rotation, b.rotation) > 0.999999f;
}

}  // namespace

void AppendKeyframe(Keyframes& keyframes, const BallMoveInfo& keyframe) {
  const size_t count = keyframes.size();
  if (count > 0 && AreAlike(keyframe, keyframes.back()) && (count == 1 || AreAlike(keyframe, keyframes[count - 2]))) {
    keyframes.back() = keyframe;
  } else {
    keyframes.push_back(keyframe);
  }
}

Keyframes Thinned(const Keyframes& keyframes) {
  const size_t count = keyframes.size();
  if (count <= 2) return keyframes;

  Keyframes kept{keyframes.front()};
  size_t last = 0;
  const auto keep = [&](size_t index) { kept.push_back(keyframes[last = index]); };
  for (size_t j = 1; j + 1 < count; ++j) {
    if (keyframes[j + 1].iState != keyframes[last + 1].iState) {
      keep(j);
    } else if (j + 2 == count || keyframes[j + 1].fTime - keyframes[last].fTime >= kSendInterval) {
      keep(j + 1);
    }
  }
  kept.insert(kept.end(), keyframes.begin() + last + 1, keyframes.end());
  return kept;
}

BallMoveInfo Interpolated(const Keyframes& keyframes, float time) {
  if (!(time > keyframes.front().fTime)) return keyframes.front();
  if (time >= keyframes.back().fTime) return keyframes.back();

  const auto next =
      std::ranges::lower_bound(keyframes.begin() + 1, keyframes.end() - 1, time, {}, &BallMoveInfo::fTime);
  const BallMoveInfo &from = next[-1], &to = *next;
  const float share = Clamp01((time - from.fTime) / (to.fTime - from.fTime));
  const Quat nearer = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
  return {.fTime = time,
          .ptPos = Lerp(from.ptPos, to.ptPos, share),
          .rotation = glm::normalize(from.rotation * (1 - share) + nearer * share)};
}

std::span<const BallMoveInfo> PassedBetween(const Keyframes& keyframes, float from, float to) {
  if (keyframes.empty()) return {};
  const auto first = std::ranges::upper_bound(keyframes.begin() + 1, keyframes.end(), from, {}, &BallMoveInfo::fTime);
  return {first, std::ranges::upper_bound(first, keyframes.end(), to, {}, &BallMoveInfo::fTime)};
}

}  // namespace physics
