/*
 * Wraps framebuffers and the driver's copies of textures. DeviceTexture::Bind compares a Texture
 * with what was last sent and passes on only the differences in size, sampling and pixels.
 * AsSurface lets the same storage be drawn into. Several methods here change the framebuffer
 * bindings and do not restore them, so callers bind what they need afterwards.
 */
#include "engine/render/device/surface.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // From EXT_texture_filter_anisotropic.

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, int width, int height, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// Never blends two reductions: that would double the cost of every pixel for the software rasteriser.
void ApplySampling(const Sampling& sampling) {
  const GLint near = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint reduced = sampling.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.reductions > 0 ? reduced : near);
  // Without this limit a texture with fewer than all its reductions would be incomplete and could
  // not be sampled. It also limits glGenerateMipmap: with 2 reductions, 256 pixels get copies of
  // 128 and 64.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(sampling.reductions, 0));
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

// Colour goes into the given texture, or else into a buffer of its own. Given a texture, samples
// has to be 1, since all attachments must agree. The new framebuffer stays bound for both reading
// and drawing.
Surface::Surface(int width, int height, int samples, unsigned colorTexture)
    : m_width(width), m_height(height), m_samples(samples) {
  glGenFramebuffers(1, &m_frameBuffer);
  glGenRenderbuffers(2, m_buffers);
  glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
  AttachBuffer(m_buffers[0], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
  if (colorTexture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  } else {
    AttachBuffer(m_buffers[1], GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
  }
}

// A colour texture is not deleted here; it belongs to the DeviceTexture.
Surface::~Surface() {
  glDeleteFramebuffers(1, &m_frameBuffer);
  glDeleteRenderbuffers(2, m_buffers);
}

bool Surface::Is(int width, int height, int samples) const {
  return m_width == width && m_height == height && m_samples == samples;
}

void Surface::CopyTo(unsigned frameBuffer) const {
  // A blit obeys the scissor that the last draw call left behind.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::StretchTo(unsigned frameBuffer, int width, int height) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Bitmap Surface::Read() const {
  Bitmap pixels(m_width, m_height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
  return pixels;
}

DeviceTexture::DeviceTexture() { glGenTextures(1, &m_name); }
DeviceTexture::~DeviceTexture() { glDeleteTextures(1, &m_name); }

void DeviceTexture::Bind(Texture& texture, int anisotropy, int skippedLevels) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  PixelRect changes = texture.TakeChanges();
  // A new size needs new storage, so all pixels count as changed. The surface is dropped because
  // its depth buffer still has the old size.
  if (m_bounds != texture.Pixels().Bounds()) {
    changes = m_bounds = texture.Pixels().Bounds();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_bounds.width, m_bounds.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    m_surface.reset();
  }
  const bool resampled = std::exchange(m_sampling, texture.sampling) != texture.sampling;
  if (resampled) ApplySampling(texture.sampling);
  if (std::exchange(m_anisotropy, anisotropy) != anisotropy) glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropy, anisotropy);
  if (!changes.IsEmpty()) Upload(texture.Pixels(), changes);
  const int reductions = std::max(texture.sampling.reductions, 0);
  const auto setBase = [this](int level) {
    if (std::exchange(m_baseLevel, level) != level) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
  };
  if ((resampled || !changes.IsEmpty()) && reductions > 0) {
    setBase(0);  // The reductions are made from the base level, which holds the pixels.
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Sampling starts at this level, so the finest ones are left out. With 3 reductions, skipping 5
  // levels stops at 3; without reductions it stays at 0, the full picture.
  setBase(Clamp(skippedLevels, 0, reductions));
}

// Reads from whatever framebuffer is bound for reading, which must not be multisampled. The
// storage is made anew at each call, so the area may change its size.
void DeviceTexture::BindCopyOf(PixelRect area) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  ApplySampling({});
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, area.x, area.y, area.width, area.height, 0);
}

void DeviceTexture::Upload(const Bitmap& pixels, PixelRect rows) {
  // The crop is a copy, so the texture's own pixels keep their colours without premultiplied
  // alpha.
  Bitmap part = pixels.Cropped(rows);
  part.MultiplyByAlpha();
  glTexSubImage2D(GL_TEXTURE_2D, 0, rows.x, rows.y, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  part.Pixels().data());
}

// Made on first demand, so a texture that is never drawn into costs no framebuffer. Bind must have
// run before, as it sets the bounds and makes the storage.
const Surface& DeviceTexture::AsSurface() {
  if (!m_surface) m_surface.emplace(m_bounds.width, m_bounds.height, 1, m_name);
  return *m_surface;
}

}  // namespace engine
