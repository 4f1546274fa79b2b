/*
 * Draws each picture through a chain of surfaces. BeginPicture picks the buffer for the screen's
 * views, SetView binds that or a target texture, Issue turns a draw call into OpenGL state and one
 * glDrawElements, and EndPicture brings the result to where it belongs. The driver's copies of
 * textures and programs are made on first use and cached. Issue sets scissor, blending, stencil,
 * depth and culling anew for each call that it draws, so none relies on what the one before left.
 */
#include "engine/render/device/device.h"

#include <GLES3/gl3.h>

#include "engine/render/device/shaders.h"

namespace engine {
namespace {

enum Attribute { kPosition, kUv, kColor, kNormal };

std::string DriverText(GLenum which) {
  const GLubyte* text = glGetString(which);
  return text ? reinterpret_cast<const char*>(text) : "";
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetScissor(const PixelRect& area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

void WipeDepth(const PixelRect& area) {
  SetScissor(area);
  // glClear skips the depth buffer while this mask is off, as the last material may have left it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The colours are premultiplied, so the source needs no factor for its own alpha. Add and Multiply
// leave the destination's alpha as it was. Multiply gives dst * (src + 1 - alpha): black at half
// alpha halves what is there.
void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// The tables are indexed by the enums' numeric values, so their order has to follow the enums. The
// colour mask is set here too, so a hidden stencil lasts until the next call.
void SetStencil(const Stencil& stencil) {
  constexpr std::array<GLenum, 9> kTests{GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                         GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  constexpr std::array<GLenum, 8> kWrites{GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                          GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  Switch(GL_STENCIL_TEST, stencil.test != StencilTest::Off);
  glStencilFunc(kTests[static_cast<size_t>(stencil.test)], stencil.reference, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, kWrites[static_cast<size_t>(stencil.write)]);
  glColorMask(!stencil.hidden, !stencil.hidden, !stencil.hidden, !stencil.hidden);
}

void SetDepthAndCulling(const Material& material, const Mat4& model) {
  // OpenGL writes depth only while the test is on, so a material that writes without testing gets
  // a test that always passes.
  Switch(GL_DEPTH_TEST, material.depthTest || material.depthWrite);
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(material.depthWrite);
  Switch(GL_CULL_FACE, !material.twoSided);
  // A mirrored model has a negative determinant and reverses the winding of its triangles.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

/// Geometry is read straight from ordinary memory: it is small, and most of it is rebuilt whenever it moves.
void DrawTriangles(const DrawCall& call) {
  const Vertex& first = call.vertices.front();
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, 0, call.normals.data());
  (call.normals.empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray)(kNormal);
  glVertexAttrib3f(kNormal, 0, 0, -1);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, call.indices.data());
}

bool NeedsNoBlending(const DrawCall& call) {
  return call.solid && !call.material && !call.overrides && call.tint.a >= 1 &&
         (!call.texture || call.texture->IsOpaque());
}

void Resize(std::optional<Surface>& surface, int width, int height, int samples) {
  if (!surface || !surface->Is(width, height, samples)) surface.emplace(width, height, samples);
}

}  // namespace

Device::Device()
    : m_version(DriverText(GL_VERSION)), m_renderer(DriverText(GL_RENDERER)), m_vendor(DriverText(GL_VENDOR)) {
  m_software = m_renderer.find("llvmpipe") != std::string::npos || m_renderer.find("softpipe") != std::string::npos;
  m_canFilterAnisotropically = DriverText(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string::npos;
  glGetIntegerv(GL_MAX_SAMPLES, &m_mostSamples);
  glDisable(GL_DITHER);
  for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
  // A uniform that finds no value is set to zero, which would make everything from StandardVertex
  // black and clear. White and (1, 1, 0, 0) leave colours and texture coordinates as they are.
  m_values.Set("_Color", kWhite);
  m_values.Set("_MainTex_ST", Vec4(1, 1, 0, 0));
}

void Device::DropUnused() {
  const auto expired = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(m_textures, expired);
  for (auto& programs : m_programs) std::erase_if(programs, expired);
}

// For 1280 by 720 at a scale of 0.5 with 4 samples, m_multisampled and m_scaled are 640 by 360 and
// m_picture has the full size. In a window, at full scale with one sample, views draw straight
// into buffer 0.
void Device::BeginPicture(int width, int height, bool inWindow, int samples, int anisotropy, float scale) {
  DropUnused();
  m_staleDepth.clear();
  m_inWindow = inWindow;
  m_anisotropy = m_canFilterAnisotropically ? std::max(anisotropy, 1) : 1;
  m_drawCalls = 0;
  m_width = width;
  m_height = height;
  m_scale = Clamp(scale, 0.25f, 1.f);
  const int drawnWidth = std::max(1, RoundToInt(width * m_scale)),
            drawnHeight = std::max(1, RoundToInt(height * m_scale));
  if (m_scale == 1) m_scaled.reset();
  if (m_scale < 1) Resize(m_scaled, drawnWidth, drawnHeight, 1);
  samples = std::min(samples, m_mostSamples);
  if (samples > 1 || !inWindow || m_scaled) Resize(m_picture, width, height, 1);
  if (samples > 1) {
    Resize(m_multisampled, drawnWidth, drawnHeight, samples);
    m_screenBuffer = m_multisampled->Name();
  } else {
    m_multisampled.reset();
    m_screenBuffer = m_scaled ? m_scaled->Name() : inWindow ? 0 : m_picture->Name();
  }
}

void Device::EndPicture() {
  // Samples can be resolved only into the same pixel format and size, which the window may not have.
  if (m_multisampled) m_multisampled->CopyTo(m_scaled ? m_scaled->Name() : m_picture->Name());
  if (m_scaled) m_scaled->StretchTo(m_picture->Name(), m_width, m_height);
  // Off the screen the picture stays in m_picture for ReadPicture; drawn straight into the window,
  // it is there already.
  if (m_inWindow && (m_multisampled || m_scaled)) m_picture->CopyTo(0);
}

Bitmap Device::ReadPicture() const {
  Bitmap picture = m_picture.value().Read();
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

Bitmap Device::Read(const std::shared_ptr<TargetTexture>& target) {
  // Bind has to come first: it uploads waiting pixels and makes the storage that the surface draws
  // into.
  Bitmap pixels = Bind(target).AsSurface().Read();
  pixels.DivideByAlpha();
  return pixels;
}

void Device::Finish() { glFinish(); }

void Device::SetView(const View& view) {
  m_view = view;
  // A target's viewport is not scaled. For the screen the edges are rounded, not the widths, so
  // that neighbours still meet: at 0.6, two viewports of 4 pixels side by side become 0 to 2 and 2
  // to 5. Rounding each width would give 2 and 2, and leave a gap at the end.
  if (!view.target && m_scale < 1) {
    const auto [x, y, width, height] = view.viewport;
    const auto scaled = [this](int pixels) { return RoundToInt(pixels * m_scale); };
    m_view.viewport = {scaled(x), scaled(y), scaled(x + width) - scaled(x), scaled(y + height) - scaled(y)};
  }
  glBindFramebuffer(GL_FRAMEBUFFER, view.target ? Bind(view.target).AsSurface().Name() : m_screenBuffer);
  const auto [x, y, width, height] = m_view.viewport;
  glViewport(x, y, width, height);
  m_values.Set("uViewport", Vec4(x, y, width, height));
  m_values.Set("uView", view.worldToView);
  m_values.Set("uProjection", view.projection);
}

// glClear obeys the scissor and the colour mask, but not the viewport, so both are set before it.
// The colour is premultiplied like everything else in the buffer.
void Device::ClearColor(Color color) {
  SetScissor(m_view.viewport);
  SetStencil({});
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepthAndStencil() {
  if (m_view.target) return WipeDepth(m_view.viewport);
  if (std::ranges::count(m_staleDepth, m_view.viewport) == 0) m_staleDepth.push_back(m_view.viewport);
}

// While a target is bound the list has to wait, since wiping would hit the target's own depth.
// Otherwise all of it is settled, other views' areas included.
void Device::SettleDepth() {
  if (m_view.target) return;
  for (const PixelRect& area : std::exchange(m_staleDepth, {})) WipeDepth(area);
}

DeviceTexture& Device::Bind(const std::shared_ptr<Texture>& texture) {
  const std::shared_ptr<Texture>& shown = texture && !texture->Pixels().Bounds().IsEmpty() ? texture : m_white;
  DeviceTexture& copy = m_textures[shown];
  copy.Bind(*shown, shown->sampling.reductions > 0 ? m_anisotropy : 1, m_textureLimit);
  return copy;
}

const Program& Device::ProgramFor(const std::shared_ptr<Shader>& shader, bool cutOut) {
  // Compiles only when the key is new. A program that failed stays in the cache as well, so its
  // error is not logged again at every draw.
  return m_programs[cutOut].try_emplace(shader, *shader, cutOut).first->second;
}

// Takes the box around the four transformed corners, so a rotated clip cuts by its bounding box.
// In a viewport of 200 by 100 at (0, 0), the point (0, 0.5) after the division by w lands on pixel
// (100, 75).
PixelRect Device::ScissorFor(const DrawCall& call) const {
  if (!call.clip) return m_view.viewport;
  const Mat4 toClip = m_view.projection * m_view.worldToView * call.model;
  const Vec2 origin(m_view.viewport.x, m_view.viewport.y), size(m_view.viewport.width, m_view.viewport.height);
  Vec2 low = origin + size, high = origin;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec4 clip = toClip * Vec4(call.clip->Min() + call.clip->Size() * corner, 0, 1);
    const Vec2 pixel = origin + size * (Vec2(clip) / clip.w + 1.f) / 2.f;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return m_view.viewport.Intersect(PixelRect::Covering({low.x, low.y, high.x - low.x, high.y - low.y}));
}

void Device::Draw(const DrawCall& call, const ShaderValues& globals) {
  Issue(call, globals, [this](const std::shared_ptr<Texture>& texture) { Bind(texture); });
}

void Device::Issue(const DrawCall& call, const ShaderValues& globals, const Program::TextureBinder& bind) {
  const PixelRect scissor = ScissorFor(call);
  if (call.indices.empty() || scissor.IsEmpty()) return;
  const Material& material = call.material ? *call.material : m_plain;
  const Stencil stencil = call.stencil.test != StencilTest::Off ? call.stencil : material.StencilState();
  const bool stencilled = stencil.test != StencilTest::Off;
  // A call that writes the stencil gets the variant that discards nearly clear pixels, which would
  // otherwise mark the stencil too.
  const Program& program = ProgramFor(material.shader ? material.shader : Shader::BuiltIn("unlit"),
                                      stencilled && stencil.write != StencilWrite::Keep);
  if (!program.IsValid()) return;
  // This has to come before the state below, because wiping changes the scissor and the depth
  // mask.
  if (stencilled || material.depthTest || material.depthWrite) SettleDepth();

  m_values.Set("uModel", call.model);
  m_values.Set("uModelViewProjection", m_view.projection * m_view.worldToView * call.model);
  m_values.Set("uTint", call.tint);
  const ShaderValue texture = call.texture;
  // The first place that has the name wins: overrides, the call's texture for "_MainTex", the
  // material, the frame's values, the globals. A material's "_Color" thus beats the white from the
  // constructor. The result is null when none has it.
  const auto lookup = [&](std::string_view name) {
    const ShaderValue* value = call.overrides ? call.overrides->Find(name) : nullptr;
    if (!value && call.texture && name == "_MainTex") value = &texture;
    for (const ShaderValues* values : {&material.values, &std::as_const(m_values), &globals}) {
      if (!value) value = values->Find(name);
    }
    return value;
  };
  program.Use(lookup, bind);

  SetScissor(scissor);
  SetBlend(NeedsNoBlending(call) ? Blend::Opaque : material.blend);
  SetStencil(stencil);
  SetDepthAndCulling(material, call.model);
  DrawTriangles(call);
  ++m_drawCalls;
}

void Device::Grab(const std::shared_ptr<TargetTexture>& target) {
  GLuint from = m_view.target ? Bind(m_view.target).AsSurface().Name() : m_screenBuffer;
  if (!m_view.target && m_multisampled) m_multisampled->CopyTo(from = (m_scaled ? m_scaled : m_picture)->Name());
  // Making the target's surface binds its framebuffer for reading as well, so the source is bound
  // after it.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Bind(target).AsSurface().Name());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glDisable(GL_SCISSOR_TEST);
  SetStencil({});
  const auto [x, y, width, height] = m_view.viewport;
  glBlitFramebuffer(x, y, x + width, y + height, 0, 0, target->Width(), target->Height(), GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
}

void Device::FilterEdges(float reach) {
  if (m_multisampled || m_view.target) return;  // The one is smooth already; the other has to keep its alpha.
  Material material(EdgeFilterShader());
  material.values.Set("_Reach", reach);
  const std::array<Vertex, 4> corners = CornersOf({-1, -1, 2, 2}, {0, 0, 1, 1});
  SetView({.viewport = m_view.viewport});
  if (!m_viewportCopy) m_viewportCopy.emplace();
  // The binder ignores the texture it is asked for and copies the screen as it stands just before
  // the quad is drawn, because a shader cannot sample the buffer it draws into.
  Issue({.vertices = corners, .indices = kQuadIndices, .material = &material}, {},
        [this](const std::shared_ptr<Texture>&) { m_viewportCopy->BindCopyOf(m_view.viewport); });
}

}  // namespace engine
