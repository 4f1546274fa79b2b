// Flat skeletons: bones that carry sprites, with named clips; and a player that poses one.
#pragma once

#include "engine/anim/curve.h"
#include "engine/canvas/canvas_mesh.h"

namespace engine {

class Skeleton : public Object {
 public:
  struct BonePose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color;  ///< Multiplies those of the bones beneath it too.
    std::shared_ptr<Sprite> sprite;
  };
  struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    BonePose rest;
  };
  struct Track {
    enum class Channel { Position, Rotation, Scale, Color, Alpha, Sprite };
    int bone = 0;
    Channel channel = Channel::Position;
    Curve curve;
  };
  struct Motion {
    float length = 0;
    std::vector<Track> tracks;
  };
  using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  /// Throws FormatError. A sprite that the look-up does not have is not drawn.
  static std::shared_ptr<Skeleton> Parse(std::string_view json, const SpriteLookup& findSprite);

  std::vector<Bone> bones;  ///< Drawn in this order.
  std::map<std::string, Motion, std::less<>> clips;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  float mixSeconds = 0;  ///< How long one clip takes to give way to the next on its track.

  static void Describe(Type<Skeleton>& type);
};

/// Each track plays one clip; a higher track overrides the channels that its clip moves.
class SkeletonPlayer : public Object {
 public:
  float speed = 1;
  /// With the track and the clip's name, at the end of a clip and of each of its loops.
  Event<int, const std::string&> Completed;

  const std::shared_ptr<Skeleton>& GetSkeleton() const { return m_skeleton; }
  /// Also clears the tracks.
  void SetSkeleton(std::shared_ptr<Skeleton> skeleton);
  /// One that does not loop holds its last frame. An unknown name logs an error and gives false.
  bool Play(const std::string& clip, bool loop = false, int track = 0);
  /// Back to the rest pose.
  void ClearTracks();
  bool IsAtRest() const { return m_tracks.empty(); }
  /// Seconds; 0 for an unknown name.
  float ClipLength(std::string_view clip) const;

  void Advance(float seconds);
  /// Whether the picture has changed since the last call.
  bool TakeChanged() { return std::exchange(m_changed, false); }
  /// In canvas units round the origin.
  void BuildMesh(CanvasMesh& mesh, Color tint) const;

  static void Describe(Type<SkeletonPlayer>& type);

 private:
  struct Playing {
    std::string name;
    const Skeleton::Motion* motion = nullptr;
    float time = 0;
    bool loop = false;
    bool completed = false;
    std::vector<Skeleton::BonePose> mixFrom;  ///< The pose that it took over from.
  };

  std::vector<Skeleton::BonePose> Pose() const;

  std::shared_ptr<Skeleton> m_skeleton;
  std::map<int, Playing> m_tracks;
  bool m_changed = true;
};

}  // namespace engine
