// Small things that several of a match's screens are made of.
#pragma once

#include "engine/audio/sound.h"
#include "engine/canvas/text/text.h"
#include "framework/avatars/head_icon.h"
#include "games/match/flow/match_table.h"

namespace games::match {

/// Local seats.
inline constexpr int kOtherSide = 0;
inline constexpr int kOwnSide = FactoryTableItem::kOwnLocalSeat;

/// Null for a free seat.
inline std::shared_ptr<MatchPlayer> PlayerAt(int localSeat) {
  return MatchTable::Instance().LocalPlayer<MatchPlayer>(localSeat);
}

/// A player's avatar and short name.
struct PlayerFace {
  PlayerFace() = default;
  PlayerFace(Ref<SceneObject> avatarMask, Ref<Text> name)
      : m_headIcon(avatarMask->GetOrAdd<HeadIcon>()), m_textName(name) {}

  void Show(const PlayerData& player) const;

  Ref<HeadIcon> m_headIcon;
  Ref<Text> m_textName;
};

/// A sound of an object's own, which ends when that is hidden.
class OwnSound {
 public:
  OwnSound() = default;
  explicit OwnSound(SceneObject& object, bool loop = false);

  /// From the start, if effects are switched on.
  void Play(const std::string& clip) const;
  void Stop() const { m_source->SetEnabled(false); }

 private:
  Ref<SoundSource> m_source;
};

/// Makes an object spring up to its size.
void Pop(Ref<SceneObject> object);
/// Calls `action` at each click, while `owner` lives. The object gets a button if it has none.
void OnClick(Ref<SceneObject> object, Owner owner, std::function<void()> action);
/// The same for a way out in the top left corner, which follows the edge of a wide screen.
void OnBackClick(Ref<SceneObject> object, Owner owner, std::function<void()> action);
/// Makes the badges of runs and breaks known by name.
void RegisterBadges();
/// A hidden copy of a loaded template, as the last child of `parent`.
Ref<SceneObject> CopyLoaded(const std::string& key, std::string name, SceneObject& parent);

}  // namespace games::match
