/*
 * Reads skeletons from JSON and plays their clips. Parse reads the bones first, since clips refer
 * to them by name, and gathers the sprites that keys mention. A player keeps one playing clip per
 * track: Play starts it, Advance moves its time, and Pose lays the tracks in ascending order over
 * the rest pose. BuildMesh turns that pose into sprites by walking the bones from parent to child.
 * Playing clips point into the skeleton, so the two must be changed together.
 */
#include "engine/anim/skeleton.h"

#include "engine/core/types/json.h"
#include "engine/core/types/type.h"

namespace engine {
namespace {

using Channel = Skeleton::Track::Channel;
using BonePose = Skeleton::BonePose;

// Lets a clip end on the frame meant to reach its end, even if summed frame times fall just short.
constexpr float kTimeSlack = 1e-5f;

Channel ChannelNamed(std::string_view name) {
  // The index found is cast to a Channel, so the names must stay in the order of that enum.
  constexpr std::string_view kNames[] = {"position", "rotation", "scale", "color", "alpha", "sprite"};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) throw FormatError("a bone has no \"{}\"", name);
  return static_cast<Channel>(found - kNames);
}

int BoneNamed(const Skeleton& skeleton, const std::string& name) {
  // While bones are being read this finds just those before the current one, which is what keeps a
  // parent's index lower than its child's.
  const auto found = std::ranges::find(skeleton.bones, name, &Skeleton::Bone::name);
  if (found == skeleton.bones.end()) throw FormatError("there is no earlier bone \"{}\"", name);
  return static_cast<int>(found - skeleton.bones.begin());
}

// Writes a single channel and leaves the rest of the pose alone, which is how clips on different
// tracks combine.
void Apply(const Skeleton& skeleton, Channel channel, const Curve& curve, float time, BonePose& pose) {
  const Vec4 value = curve.Channels(time);
  switch (channel) {
    case Channel::Position:
      pose.position = value;
      break;
    case Channel::Rotation:
      pose.rotation = value.x;
      break;
    case Channel::Scale:
      pose.scale = value;
      break;
    case Channel::Color:
      pose.color = {value.x, value.y, value.z, value.w};
      break;
    case Channel::Alpha:
      pose.color.a = value.x;
      break;
    case Channel::Sprite:
      // A name cannot be blended, so the key's held value is used. The look-up throws unless
      // ReadCurve has entered that name.
      pose.sprite = skeleton.sprites.at(read::Text(curve.Held(time)));
      break;
  }
}

/// Reads the keys of one channel, and looks up the sprites that they name.
Curve ReadCurve(Skeleton& skeleton, Channel channel, const Value& keys, const Skeleton::SpriteLookup& findSprite) {
  Curve curve(keys);
  if (curve.IsEmpty()) throw FormatError("a track has no keys");
  for (const Curve::Key& key : curve.Keys()) {
    if (channel != Channel::Sprite) continue;
    const std::string name = read::Text(key.value);
    // Asks for a name once per skeleton and keeps a null answer too. An empty name stands for no
    // sprite, so a key can hide one.
    if (!skeleton.sprites.contains(name)) skeleton.sprites[name] = name.empty() ? nullptr : findSprite(name);
  }
  return curve;
}

Skeleton::Bone ReadBone(Skeleton& skeleton, const Value& written, const Skeleton::SpriteLookup& findSprite) {
  Skeleton::Bone bone;
  for (const auto& [key, value] : read::Map(written)) {
    if (key == "name") {
      bone.name = read::Text(value);
    } else if (key == "parent") {
      bone.parent = BoneNamed(skeleton, read::Text(value));
    } else {
      // A rest value is wrapped as a curve with one key at time 0, so that it is read and applied
      // by the same code as a clip's.
      const Value oneKey = ValueList{Value(ValueList{0, value})};
      Apply(skeleton, ChannelNamed(key), ReadCurve(skeleton, ChannelNamed(key), oneKey, findSprite), 0, bone.rest);
    }
  }
  return bone;
}

Skeleton::Motion ReadMotion(Skeleton& skeleton, const Value& written, const Skeleton::SpriteLookup& findSprite) {
  Skeleton::Motion motion;
  for (const auto& [key, keys] : read::Map(written)) {
    if (key == "length") continue;
    // "arm:rotation" gives the bone "arm" and its rotation. Splitting at the last colon allows
    // colons in bone names.
    const size_t colon = key.rfind(':');
    const Channel channel = ChannelNamed(std::string_view(key).substr(colon + 1));
    motion.tracks.push_back(
        {BoneNamed(skeleton, key.substr(0, colon)), channel, ReadCurve(skeleton, channel, keys, findSprite)});
    motion.length = std::max(motion.length, motion.tracks.back().curve.Length());
  }
  // A written length wins over the longest track, whether it cuts the clip short or holds its end.
  if (!written["length"].IsNil()) motion.length = FromValue<float>(written["length"]);
  return motion;
}

// Gives `from` at 0 and leaves `pose` at 1. The sprite is not mixed, so the new clip's shows at
// once.
void MixPose(const BonePose& from, float t, BonePose& pose) {
  pose.position = Lerp(from.position, pose.position, t);
  pose.rotation = from.rotation + AngleBetween(from.rotation, pose.rotation) * t;
  pose.scale = Lerp(from.scale, pose.scale, t);
  pose.color = Lerp(from.color, pose.color, t);
}

}  // namespace

std::shared_ptr<Skeleton> Skeleton::Parse(std::string_view json, const SpriteLookup& findSprite) {
  const Value root = ParseJson(json);
  auto skeleton = std::make_shared<Skeleton>();
  std::string place;
  try {
    for (const Value& bone : read::List(root["bones"])) {
      // Set before each item is read, so that the error caught below can say which bone or clip it
      // came from.
      place = fmt::format("bone {}", skeleton->bones.size() + 1);
      skeleton->bones.push_back(ReadBone(*skeleton, bone, findSprite));
    }
    for (const auto& [name, clip] : read::Map(root["clips"])) {
      place = fmt::format("clip \"{}\"", name);
      skeleton->clips[name] = ReadMotion(*skeleton, clip, findSprite);
    }
    if (!root["mix"].IsNil()) skeleton->mixSeconds = FromValue<float>(root["mix"]);
  } catch (const Error& error) {
    throw FormatError("{}: {}", place, error.what());
  }
  return skeleton;
}

void Skeleton::Describe(Type<Skeleton>& type) { type.Field("mixSeconds", &Skeleton::mixSeconds); }

void SkeletonPlayer::SetSkeleton(std::shared_ptr<Skeleton> skeleton) {
  // Must come first: the tracks hold pointers to motions inside the old skeleton, which may be
  // freed by the assignment.
  ClearTracks();
  m_skeleton = std::move(skeleton);
}

bool SkeletonPlayer::Play(const std::string& clip, bool loop, int track) {
  if (!m_skeleton || !m_skeleton->clips.contains(clip)) {
    Log::Error("The skeleton has no clip \"{}\"", clip);
    return false;
  }
  Playing playing{clip, &m_skeleton->clips.at(clip), 0, loop};
  // Taken before the track is replaced, and from all tracks, so the mix starts from what is on
  // show. The first clip on a track starts without a mix.
  if (m_tracks.contains(track) && m_skeleton->mixSeconds > 0) playing.mixFrom = Pose();
  m_tracks[track] = std::move(playing);
  m_changed = true;
  return true;
}

void SkeletonPlayer::ClearTracks() {
  m_tracks.clear();
  m_changed = true;
}

float SkeletonPlayer::ClipLength(std::string_view clip) const {
  return m_skeleton && m_skeleton->clips.contains(clip) ? m_skeleton->clips.find(clip)->second.length : 0;
}

void SkeletonPlayer::Advance(float seconds) {
  std::vector<std::pair<int, std::string>> completed;  // Raised afterwards: a listener may play another clip.
  for (auto& [track, playing] : m_tracks) {
    // A clip that has ended no longer marks a change, so a held last frame needs no new mesh.
    if (playing.completed) continue;
    m_changed = true;
    playing.time += seconds * speed;
    if (playing.time >= m_skeleton->mixSeconds) playing.mixFrom.clear();
    const float length = playing.motion->length;
    if (playing.time + kTimeSlack < length) continue;
    completed.emplace_back(track, playing.name);
    // A clip without length ends at once even if it loops, as there is nothing to wrap around.
    playing.completed = !playing.loop || length <= 0;
    // A looping clip of 1 second at 1.25 goes on from 0.25. A frame that spans several loops
    // raises one event.
    playing.time = playing.completed ? length : Wrap(playing.time + kTimeSlack, length);
    playing.mixFrom.clear();
  }
  for (const auto& [track, name] : completed) Completed.Raise(track, name);
}

// Needs a skeleton; Play and BuildMesh check for one before they call.
std::vector<BonePose> SkeletonPlayer::Pose() const {
  std::vector<BonePose> pose;
  for (const Skeleton::Bone& bone : m_skeleton->bones) pose.push_back(bone.rest);
  for (const auto& [track, playing] : m_tracks) {
    for (const auto& [bone, channel, curve] : playing.motion->tracks)
      Apply(*m_skeleton, channel, curve, playing.time, pose[bone]);
    // Runs after the track's own channels. With a mix of 0.2 seconds, a clip at 0.05 counts for a
    // quarter and the old pose for the rest.
    for (size_t i = 0; i < playing.mixFrom.size(); ++i)
      MixPose(playing.mixFrom[i], Clamp01(playing.time / m_skeleton->mixSeconds), pose[i]);
  }
  return pose;
}

void SkeletonPlayer::BuildMesh(CanvasMesh& mesh, Color tint) const {
  if (!m_skeleton) return;
  std::vector<BonePose> pose = Pose();
  std::vector<Mat4> transforms;
  for (size_t i = 0; i < pose.size(); ++i) {
    BonePose& bone = pose[i];
    const int parent = m_skeleton->bones[i].parent;
    const Mat4 local = Compose(Vec3(bone.position, 0), AngleAxis(bone.rotation, kForward), Vec3(bone.scale, 1));
    // Relies on parents coming earlier: the parent's transform is already in the list.
    transforms.push_back(parent < 0 ? local : transforms[parent] * local);
    // Written back into the pose so that children read the product: alpha 0.5 under 0.5 draws at
    // 0.25, and anything beneath a bone of alpha 0 stays hidden.
    bone.color = bone.color * (parent < 0 ? tint : pose[parent].color);
    if (bone.sprite && bone.color.a > 0) mesh.AddSprite(*bone.sprite, transforms.back(), bone.color);
  }
}

void SkeletonPlayer::Describe(Type<SkeletonPlayer>& type) {
  type.Field("speed", &SkeletonPlayer::speed)
      .Event("complete", &SkeletonPlayer::Completed)
      .Method("Play", &SkeletonPlayer::Play, {false, 0})
      .Method("ClearTracks", &SkeletonPlayer::ClearTracks)
      .Method("ClipLength", &SkeletonPlayer::ClipLength);
}

}  // namespace engine
