// The numbers that make all that scrolls feel alike.
#pragma once

namespace engine::scroll_feel {

inline constexpr float kWheelStep = 60;           // units a notch
inline constexpr float kSpeedKept = 0.12f;        // after a second of gliding
inline constexpr float kSpringRate = 14;          // per second
inline constexpr float kSpeedFollowingRate = 20;  // per second
inline constexpr float kSlowest = 4;              // units a second
inline constexpr float kNearEnough = 0.1f;        // units
inline constexpr float kLeastHandleShare = 0.1f;  // of a long list's scroll bar

}  // namespace engine::scroll_feel
