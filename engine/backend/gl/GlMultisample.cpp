/*
 * Draws the world into a multisampled off-screen framebuffer and copies the result into the
 * window. Bind makes or remakes the target through Make and leaves it bound for drawing; Resolve
 * does the copy and leaves the window bound. If Make fails once, _unavailable sends all later
 * frames straight to the window.
 */
#include "engine/backend/gl/GlMultisample.h"

#include <algorithm>

namespace hl::gl {

namespace {

constexpr GLint kWantedSamples = 4;

// The resolve copies into the window's framebuffer, whose colour format the
// target must match: with or without alpha.
GLenum WindowColorFormat() {
    GLint alphaBits = 0;
    // The query reads whichever framebuffer is bound, and GL_BACK_LEFT names a buffer of the
    // window's own.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                            &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// GL can hold several errors at once, so they are read until none is left. The check at the end of
// Make then sees just its own.
void ClearErrors() {
    while (gl::GetError() != GL_NO_ERROR) {
    }
}

}  // namespace

MultisampleTarget::~MultisampleTarget() { Release(); }

bool MultisampleTarget::Bind(const glm::ivec2 size) {
    if (_unavailable || size.x <= 0 || size.y <= 0) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (_framebuffer == 0 || size != _size) {
        Release();
        if (!Make(size)) {
            // Make may stop halfway, so whatever it created is deleted before multisampling is
            // given up for good.
            Release();
            _unavailable = true;
            gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

void MultisampleTarget::Resolve() {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size because a multisampled source cannot be scaled. Depth is
    // not copied.
    gl::BlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool MultisampleTarget::Make(const glm::ivec2 size) {
    GLint most = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &most);
    // A driver limit of 8 gives 4 samples and a limit of 2 gives 2; below 2 there is nothing to
    // gain.
    const GLint samples = std::min(kWantedSamples, most);
    if (samples < 2) {
        return false;
    }
    ClearErrors();
    const GLenum colorFormat = WindowColorFormat();
    gl::GenFramebuffers(1, &_framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::GenRenderbuffers(1, &_color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, _color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, size.x, size.y);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    gl::GenRenderbuffers(1, &_depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, _depth);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, 0);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return false;
    }
    // Has to be set before the trial Resolve, which copies an area of _size.
    _size = size;
    // A resolve the driver refuses (a format it will not convert) shows up
    // as an error here rather than as a blank world later.
    Resolve();
    return gl::GetError() == GL_NO_ERROR;
}

void MultisampleTarget::Release() {
    // Null when the GL functions were not loaded, in which case there is nothing to delete.
    if (gl::DeleteFramebuffers == nullptr) {
        return;
    }
    if (_framebuffer != 0) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl::DeleteFramebuffers(1, &_framebuffer);
    }
    const GLuint renderbuffers[2] = {_color, _depth};
    // GL ignores the name 0, so a target that is half made or was never made needs no separate
    // case.
    gl::DeleteRenderbuffers(2, renderbuffers);
    _framebuffer = 0;
    _color = 0;
    _depth = 0;
    _size = {0, 0};
}

}  // namespace hl::gl
