/*
 * Wraps the window or an off-screen framebuffer as something to draw into, clear and read back.
 * With anti-aliasing, drawing goes to multisampled buffers in `_drawn`, and `Resolve` copies them
 * through `_resolved` into the image; without it, `_drawn` holds the image directly. The screen's
 * handles stay empty, so binding it binds the window's own buffer. `Bind` sets the viewport and
 * clip together, and code that must switch target for a moment does so under a `BindingGuard`.
 */
#include "engine/render/gpu/target.h"

#include <GLES3/gl3.h>

namespace pitwall::gpu {
namespace {

/// Puts back the target that was bound when it was made.
class BindingGuard {
 public:
  BindingGuard() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer); }
  ~BindingGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Enabling is enough, since the code under a guard turns clipping off without touching its
    // box.
    if (_clipped) glEnable(GL_SCISSOR_TEST);
  }

 private:
  GLint _framebuffer = 0;
  bool _clipped = glIsEnabled(GL_SCISSOR_TEST);
};

Handle<Kind::Renderbuffer> AttachBuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
  auto buffer = Handle<Kind::Renderbuffer>::New();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Target Target::Screen(IVec2 pixelSize) {
  Target screen;
  screen._size = pixelSize;
  return screen;
}

// The size is raised to at least 1 by 1, because GL refuses storage without pixels.
Target::Target(IVec2 size, int samples)
    : _size(glm::max(size, 1)), _image(Image(_size, Format::Rgba, nullptr)), _drawn(Handle<Kind::Framebuffer>::New()) {
  const BindingGuard guard;
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
  _depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, samples);
  if (samples > 0) {
    _samples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, samples);
    _resolved = Handle<Kind::Framebuffer>::New();
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
  }
  // The image belongs to whichever framebuffer is bound here: `_resolved` with anti-aliasing,
  // `_drawn` without.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _image->_handle, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
  // A clip left over from the previous target would keep part of the new one from being cleared.
  glDisable(GL_SCISSOR_TEST);
  Clear(kClear);
}

void Target::Bind(const Rect& viewport) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
  const glm::ivec4 box = FromBottomLeft(viewport);
  glViewport(box.x, box.y, box.z, box.w);
  Clip(viewport);
}

void Target::Clip(const Rect& area) const {
  if (area == Whole()) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec4 box = FromBottomLeft(area);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.z, box.w);
}

void Target::Clear(std::optional<Color> color) const {
  // The clear colour is premultiplied, so half-transparent red becomes 0.5, 0, 0, 0.5.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // Clearing obeys the depth mask, which `gpu::Apply` leaves off after a transparent draw.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Target::Discard() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
  const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
}

const Image& Target::Resolve() const {
  if (_resolved) {
    const BindingGuard guard;
    // Clipping affects a blit as well, and would leave part of the image stale.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  return _image.value();
}

Picture Target::Read() const {
  // Pixels cannot be read straight from a multisampled framebuffer, so they are resolved into the
  // image first.
  if (_resolved) Resolve();
  const BindingGuard guard;
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved ? _resolved : _drawn);
  Picture picture(_size);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Picture::Pixel& pixel : picture.Pixels()) pixel.a = 255;
  picture.FlipVertically();
  return picture;
}

glm::ivec4 Target::FromBottomLeft(const Rect& area) const {
  const IVec2 min{RoundToInt(area.min.x), RoundToInt(area.min.y)};
  // An area turned inside out becomes empty here, as GL rejects a negative width or height.
  const IVec2 max = glm::max(min, {RoundToInt(area.max.x), RoundToInt(area.max.y)});
  // GL counts y from the bottom: in a target 600 high, an area from y 10 to 110 starts at 600 -
  // 110 = 490 and is 100 high.
  return {min.x, _size.y - max.y, max - min};
}

}  // namespace pitwall::gpu
