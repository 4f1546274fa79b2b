// The one place that issues draw calls. It needs a current OpenGL ES 3 context for as long as it lives.
#pragma once

#include <map>

#include "engine/render/device/program.h"
#include "engine/render/device/surface.h"
#include "engine/render/draw_call.h"

namespace engine {

class Device {
 public:
  Device();

  const std::string& Version() const { return m_version; }
  const std::string& Renderer() const { return m_renderer; }
  const std::string& Vendor() const { return m_vendor; }
  bool IsSoftware() const { return m_software; }

  /// Starts a picture of the screen, in the window's back buffer or off the screen. Below a scale of 1 the screen's
  /// views are drawn at that share of its pixels each way, and stretched over it at the end.
  void BeginPicture(int width, int height, bool inWindow, int samples, int anisotropy, float scale = 1);
  /// How many of their finest levels the textures with reductions leave out from now on.
  void SetTextureLimit(int skippedLevels) { m_textureLimit = skippedLevels; }
  void EndPicture();
  /// The last picture that was drawn off the screen. Waits for the driver, as Finish does.
  Bitmap ReadPicture() const;
  Bitmap Read(const std::shared_ptr<TargetTexture>& target);
  void Finish();
  /// Frees the driver's copies of what no longer exists, as BeginPicture does.
  void DropUnused();

  void SetView(const View& view);
  /// These two clear the viewport. The screen's depth and stencil are cleared only once a draw call needs them.
  void ClearColor(Color color);
  void ClearDepthAndStencil();
  /// `globals` are the last place where a uniform's value is looked for.
  void Draw(const DrawCall& call, const ShaderValues& globals);
  /// Softens the jagged edges in the viewport, over `reach` pixels each way.
  void FilterEdges(float reach);
  /// Stretches the viewport over `target`. Set a view before drawing again.
  void Grab(const std::shared_ptr<TargetTexture>& target);

  /// What every shader may read beside the view and the model: the light and the time.
  ShaderValues& FrameValues() { return m_values; }
  /// Since BeginPicture.
  int DrawCalls() const { return m_drawCalls; }

 private:
  /// The keys keep nothing alive.
  template <class Key, class Value>
  using Cache = std::map<std::weak_ptr<Key>, Value, std::owner_less<>>;

  DeviceTexture& Bind(const std::shared_ptr<Texture>& texture);
  const Program& ProgramFor(const std::shared_ptr<Shader>& shader, bool cutOut);
  PixelRect ScissorFor(const DrawCall& call) const;
  void SettleDepth();
  void Issue(const DrawCall& call, const ShaderValues& globals, const Program::TextureBinder& bind);

  std::string m_version, m_renderer, m_vendor;
  bool m_software = false;
  int m_mostSamples = 1;
  bool m_canFilterAnisotropically = false;

  Cache<Texture, DeviceTexture> m_textures;
  Cache<Shader, Program> m_programs[2];  ///< Without and with cutting out.
  std::optional<Surface> m_picture, m_multisampled, m_scaled;
  std::optional<DeviceTexture> m_viewportCopy;
  const Material m_plain;
  const std::shared_ptr<Texture> m_white = std::make_shared<Texture>(Bitmap(1, 1, kWhitePixel));

  bool m_inWindow = false;
  int m_anisotropy = 1;
  float m_scale = 1;  ///< Of the screen's views.
  int m_textureLimit = 0;
  int m_width = 0, m_height = 0;
  unsigned m_screenBuffer = 0;
  View m_view;
  std::vector<PixelRect> m_staleDepth;  ///< The areas of the screen whose clearing has been put off.
  ShaderValues m_values;
  int m_drawCalls = 0;
};

}  // namespace engine
