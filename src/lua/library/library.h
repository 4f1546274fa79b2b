// The engine's free functions and plain values, gathered into classes for scripts. docs/scripting.md lists them.
#pragma once

namespace lua {

/// Vec2, Vec3, Vec4, Quat, Color, Rect, Math.
void RegisterMathLibrary();
/// Clock, Random, Wait, DateTime, Log, App, Strings, Codec, Json, Paths, WebQuery.
void RegisterSystemLibrary();

}  // namespace lua
