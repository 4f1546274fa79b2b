// Fitting a scene's "UI_Root" to the shape of the screen. Without that object nothing happens.
#pragma once

namespace framework {

inline constexpr int kDesignLongSide = 1280;
inline constexpr int kDesignShortSide = 720;

/// The design's short side fills a screen that is at least twice as long as it is wide; its long side any other.
void FitCanvasesToScreen();
/// Covers with black bars what lies outside a design area whose long side is at most `longestSide`.
void MaskOutsideDesignArea(int longestSide);

}  // namespace framework
