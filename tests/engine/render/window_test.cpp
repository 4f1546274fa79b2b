/*
 * Follows input and window events from their source to what a frame sees of them. Some tests push
 * events by hand and need no window, while others open a real one on a virtual display and drive
 * it from outside. Outside actions arrive in their own time, so those tests run frames until a
 * condition holds instead of counting frames.
 */
#include <SDL_events.h>

#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "tests/drawing/drawing_test.h"
#include "tests/drawing/virtual_display.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using WithoutWindow = support::EngineTest;

TEST_F(WithoutWindow, InputLastsForExactlyTheNextFrame) {
  Input::SetMultiTouch(false);
  Input::Push({Kind::PointerDown, {3, 4}});
  // With multi-touch off a second finger is dropped, which is why two events are counted below and
  // not three.
  Input::Push({Kind::PointerDown, {9, 9}, 1});
  Input::Push({.kind = Kind::KeyDown, .key = Key::Escape});
  EXPECT_FALSE(Input::IsPointerHeld());
  RunFrame();
  EXPECT_EQ(Input::Events().size(), 2u);
  EXPECT_TRUE(Input::WasPointerPressed() && Input::WasKeyPressed(Key::Escape));

  // The key was not released in between, so this is a repeat: it stays held but does not count as
  // pressed again.
  Input::Push({.kind = Kind::KeyDown, .key = Key::Escape});
  RunFrame();
  EXPECT_FALSE(Input::WasPointerPressed() || Input::WasKeyPressed(Key::Escape));
  EXPECT_TRUE(Input::IsPointerHeld() && Input::IsKeyHeld(Key::Escape));
  EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}

TEST_F(WithoutWindow, AMissingDisplayIsOneLineAndLeavesOffScreenDrawingPossible) {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  // Copies the text, because the pointer from getenv need not survive the unsetenv calls below.
  const std::optional<std::string> runtime = runtimeFolder ? std::optional<std::string>(runtimeFolder) : std::nullopt;
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) unsetenv(variable);
  // With no compositor named, and then with one that is not there.
  for (const char* wayland : {"", "/nonexistent"}) {
    *wayland ? setenv("WAYLAND_DISPLAY", wayland, 1) : unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    // The pattern has to match the whole message, so a line break anywhere in it fails the test.
    EXPECT_THAT([] { Graphics::Open({.window = true}); },
                testing::ThrowsMessage<Error>(testing::MatchesRegex("no usable graphics driver[^\n]*")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the message is the only line";
  }
  if (runtime) setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1);
  // The failed attempts above must not keep a later one without a window from working.
  Graphics::Open();
  EXPECT_THAT(Graphics::DriverVersion(), testing::StartsWith("OpenGL ES 3"));
}

// Bases are built from left to right and destroyed in reverse, so the display is there before the
// engine starts and goes after it has stopped.
class RealWindow : protected support::VirtualDisplay, public support::EngineTest {
 protected:
  RealWindow() {
    Graphics::Open({.window = true});
    RunFrame();
  }
};

TEST_F(RealWindow, HandsOnTheMouseAndTheKeyboard) {
  std::vector<std::string> seen;
  // Events last one frame and the wait below may take several, so they are gathered as they come.
  Engine::On(Phase::Input).Add(Owner::Nobody(), [&] {
    for (const InputEvent& event : Input::Events()) {
      if (event.kind == Kind::PointerDown)
        seen.push_back(fmt::format("down {} {}", event.position.x, event.position.y));
      if (event.kind == Kind::PointerUp) seen.push_back(fmt::format("up {} {}", event.position.x, event.position.y));
      if (event.kind == Kind::Wheel) seen.push_back(fmt::format("wheel {}", event.wheel.y));
      if (event.kind == Kind::Text) seen.push_back(event.text);
    }
  });
  // The Left key comes last and gives no text, so once it is seen the rest has arrived. Button 4
  // is the wheel turned up.
  Act("mousemove 100 20 mousedown 1 mousemove 300 700 mouseup 1 click 4 key q key Left");
  ASSERT_TRUE(AwaitOutside([] { return Input::WasKeyPressed(Key::Left); }));
  // Positions are pixel centres counted from the bottom: 20 from the top of 720 rows becomes 720 -
  // 20 - 0.5 = 699.5.
  EXPECT_THAT(seen, ElementsAre("down 100.5 699.5", "up 300.5 19.5", "wheel 1", "q"));
}

TEST_F(RealWindow, FollowsItsSizeAndTellsItsOwnerOfMinimisingAndClosing) {
  Act("search --name Billiards windowsize 800 600");
  ASSERT_TRUE(AwaitOutside([] { return Screen::Size() == Vec2(800, 600); }));

  std::vector<std::string> told;
  Graphics::MinimisedChanged().Add(Owner::Nobody(), [&](bool away) { told.push_back(away ? "away" : "back"); });
  Graphics::CloseRequested().Add(Owner::Nobody(), [&] { told.push_back("close"); });
  // These come from a window manager, which the virtual display does not have.
  for (const uint8_t change :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
  }
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  RunFrame();
  EXPECT_THAT(told, ElementsAre("away", "back", "close"));
}

}  // namespace
}  // namespace engine
