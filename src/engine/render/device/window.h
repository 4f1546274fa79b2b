// The desktop window, or its stand-in off the screen, with the graphics context that belongs to it.
#pragma once

#include <memory>

#include "engine/render/graphics.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
 public:
  /// As large as the Screen. Throws Error, with a message of one line, when there is no usable driver.
  explicit Window(const GraphicsOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  bool IsMinimised() const { return m_minimised; }
  /// Hands what has happened to Input, Screen and the events of Graphics.
  void Poll();
  /// Shows the back buffer.
  void Present(const Quality& quality);

 private:
  void Close();
  void HandleWindowEvent(const SDL_Event& event);
  void SetMinimised(bool minimised);

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  glm::ivec2 m_size;  ///< As last agreed with the Screen.
  bool m_minimised = false;
  int m_swapInterval = -1;
};

}  // namespace engine
