#include "physics/shot/keyframes.h"

#include <cstring>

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

// Thinned decides about each keyframe once the one after it is known, and about the last ones at the end; the
// keyframes that it looks at are always the first of the undecided and the three newest, which the path still holds.
void ThinningRecorder::Clear(Keyframes& path) {
  path.clear();
  m_appended = m_kept = 0;
  m_isInRun = false;
}

bool ThinningRecorder::MoveOn(Keyframes& path, float time, Vec3 position, Quat rotation) {
  // In a run, a keyframe the same as the newest would take its place.
  if (!m_isInRun) return false;
  BallMoveInfo& newest = path.back();
  if (newest.iState != kStateMoving || std::memcmp(&position, &newest.ptPos, sizeof(Vec3)) != 0 ||
      std::memcmp(&rotation, &newest.rotation, sizeof(Quat)) != 0) {
    return false;
  }
  newest.fTime = time;
  newest.ucSoundVolume = 0;
  return true;
}

// Every step of every moving ball comes here, so the path is read through its data rather than checked indices; the
// indices stay within it, as the path holds every keyframe from the last kept one to the newest.
void ThinningRecorder::Append(Keyframes& path, const BallMoveInfo& keyframe) {
  const size_t count = path.size();
  if (count > 0) {
    BallMoveInfo* const frames = path.data();
    if (AreAlike(keyframe, frames[count - 1]) && (count == 1 || AreAlike(keyframe, frames[count - 2]))) {
      frames[count - 1] = keyframe;
      m_isInRun = true;
      return;
    }
  }
  m_isInRun = false;
  path.push_back(keyframe);
  if (++m_appended == 1) m_kept = 1;
  if (m_appended < 4) return;
  const BallMoveInfo* const frames = path.data();
  const size_t newest = count;
  if (frames[newest - 1].iState != frames[m_kept].iState) {
    Keep(path, newest - 2);
  } else if (frames[newest - 1].fTime - frames[m_kept - 1].fTime >= kSendInterval) {
    Keep(path, newest - 1);
  }
}

void ThinningRecorder::Finish(Keyframes& path) {
  if (m_appended > 2) {
    const size_t newest = path.size() - 1;
    Keep(path, path[newest].iState != path[m_kept].iState ? newest - 1 : newest);
  }
  m_appended = m_kept = 0;
  m_isInRun = false;
}

void ThinningRecorder::Keep(Keyframes& path, size_t index) {
  // Only the few newest keyframes follow the index, so they are moved down one by one.
  if (index > m_kept) {
    BallMoveInfo* const frames = path.data();
    const size_t count = path.size();
    for (size_t from = index, to = m_kept; from < count;) frames[to++] = frames[from++];
    path.resize(count - (index - m_kept));
  }
  ++m_kept;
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
