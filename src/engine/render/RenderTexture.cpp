/*
 * Owns the off-screen buffers of a picture. With anti-aliasing, drawing goes to a multisampled
 * set, and resolving copies its colour into the plain set; without it, the plain set is drawn into
 * directly. Reads and copies take the plain set, so `Resolve` must come between drawing and them.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <limits>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

constexpr int kSamples = 4;

// Works on the framebuffer that is bound, so the caller binds its own first. With 0 samples the
// storage is an ordinary single-sampled one.
GpuObject Attach(GLenum attachment, GLenum format, PixelSize size, int samples) {
  GpuObject buffer(GpuObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

}  // namespace

// Depth goes only to the set that is drawn into.
RenderTexture::RenderTexture(PixelSize size, bool antiAliased)
    : mSize(size), mPlain(MakeBuffers(size, 0, !antiAliased)) {
  if (antiAliased) mSamples = MakeBuffers(size, kSamples, true);
}

void RenderTexture::Activate() const {
  glBindFramebuffer(GL_FRAMEBUFFER, (IsAntiAliased() ? mSamples : mPlain).frame.Id());
  glViewport(0, 0, mSize.width, mSize.height);
}

void RenderTexture::Resolve() const {
  // The scissor test would cut the blit too.
  glDisable(GL_SCISSOR_TEST);
  if (IsAntiAliased()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mSamples.frame.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mPlain.frame.Id());
    // Multisampled colour can only be copied to the same rectangle, so any scaling has to wait for
    // a later copy.
    glBlitFramebuffer(0, 0, mSize.width, mSize.height, 0, 0, mSize.width, mSize.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mPlain.frame.Id());
}

Image RenderTexture::ReadBack() const {
  Resolve();
  Image image(mSize.width, mSize.height);
  glReadPixels(0, 0, mSize.width, mSize.height, GL_RGBA, GL_UNSIGNED_BYTE, image.texels.data());
  // The blend function applies to alpha as well, so drawn texels can end up translucent.
  for (Color32& texel : image.texels) texel.a = std::numeric_limits<std::uint8_t>::max();
  return image;
}

RenderTexture::Buffers RenderTexture::MakeBuffers(PixelSize size, int samples, bool withDepth) {
  Buffers buffers{.frame = GpuObject(GpuObject::Kind::Framebuffer)};
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.frame.Id());
  buffers.color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  if (withDepth) buffers.depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The GPU cannot draw {} x {} pixels.", size.width, size.height));
  }
  return buffers;
}

}  // namespace glimmora
