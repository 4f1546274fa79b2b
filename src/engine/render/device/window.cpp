/*
 * Opens an SDL window with an OpenGL ES 3 context and turns what SDL reports into the engine's own
 * events. Poll drains SDL's queue: window events go to HandleWindowEvent, which updates Screen or
 * raises an event of Graphics, and input passes through InputOf and KeyOf into Input. Sizes travel
 * both ways through m_size, which keeps either side from echoing the other. The constructor and
 * the destructor share Close, which copes with a window or context that was never made.
 */
#include "engine/render/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The table comes first because SDL gives most keys without a character codes far above 127. Other
// codes from 1 to 127 already are values of Key: SDLK_a is 97, which is Key{'a'}. The rest, such
// as function keys, become Key::None, and InputOf drops them.
Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
      {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape}};
  for (const auto& [named, key] : kNamed) {
    if (named == code) return key;
  }
  return code > 0 && code < 128 ? static_cast<Key>(code) : Key::None;
}

/// The centre of a pixel that is counted from the top left.
Vec2 ScreenPoint(int x, int y) { return {x + 0.5f, Screen::Height() - y - 0.5f}; }

/// The first finger on a touch screen arrives as the mouse.
std::optional<InputEvent> InputOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ScreenPoint(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, ScreenPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Kind::Wheel,
                        .position = ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                        .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (KeyOf(event.key.keysym.sym) == Key::None) return std::nullopt;
      return InputEvent{.kind = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                        .key = KeyOf(event.key.keysym.sym)};
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

/// Drivers keep tables in their globals for good. Unloading one would turn those into leaks for a leak check to report.
[[maybe_unused]] void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  // The names are gathered first and opened afterwards, so that the loader's list is not worked on
  // while it is walked. RTLD_NOLOAD loads nothing new; the call only adds RTLD_NODELETE to what is
  // there.
  dl_iterate_phdr(note, &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL uses these when it creates the window and the context, so they are set after the video
// subsystem starts and before either is made.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Wayland only when a compositor is named: looking for the default one with no runtime folder prints a line of its
/// own, and a desktop that runs one names it.
const char* WindowDrivers() { return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

}  // namespace

// For a visible window the driver hint has default priority, so SDL_VIDEODRIVER in the environment
// wins over it; off the screen the hint wins.
Window::Window(const GraphicsOptions& options) : m_size(Screen::Width(), Screen::Height()) {
#if __has_feature(address_sanitizer)
  const __lsan::ScopedDisabler notOurs;  // Looking for the desktop's message bus loses a block.
#endif
  // SDL would otherwise turn SIGINT and SIGTERM into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a list, a machine with no display would be given a window that nobody can see.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.window ? WindowDrivers() : "offscreen",
                          options.window ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    AskForContext();
    // Off the screen one pixel is enough, as the device is told the size of the picture
    // separately.
    const glm::ivec2 size = options.window ? m_size : glm::ivec2(1);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | (options.window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  }
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (m_context) return;
  // Copied before Close, whose SDL calls may replace the message. Close is called by hand because
  // a constructor that throws gets no destructor call.
  const std::string reason = SDL_GetError();
  Close();
  throw Error("no usable graphics driver ({}; OpenGL ES 3 is needed)", reason);
}

Window::~Window() { Close(); }

void Window::Close() {
#if __has_feature(address_sanitizer)
  KeepLibrariesLoaded();
#endif
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Left in place, the override of an off-screen window would outrank the default priority of a
  // later visible one.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Window::Poll() {
  // Resizes the window only if the program changed the Screen since the last poll. When the user
  // drags it from 800 to 900 wide, HandleWindowEvent sets both sizes, and the next poll finds them
  // equal.
  if (const glm::ivec2 wanted(Screen::Width(), Screen::Height()); std::exchange(m_size, wanted) != wanted) {
    SDL_SetWindowSize(m_window, wanted.x, wanted.y);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Graphics::CloseRequested().Raise();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    if (std::optional<InputEvent> input = InputOf(event)) Input::Push(std::move(*input));
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      m_size = {event.window.data1, event.window.data2};
      return Screen::SetSize(m_size.x, m_size.y);
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Graphics::KeyboardFocusChanged().Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(m_minimised, minimised) != minimised) Graphics::MinimisedChanged().Raise(minimised);
}

void Window::Present(const Quality& quality) {
  // m_swapInterval starts at -1, outside the clamped range, so the first call always passes the
  // interval to SDL. Later calls do so only after a change; a setting of 9 counts as 4.
  if (const int interval = Clamp(quality.verticalSync, 0, 4); std::exchange(m_swapInterval, interval) != interval) {
    SDL_GL_SetSwapInterval(interval);
  }
  (quality.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
