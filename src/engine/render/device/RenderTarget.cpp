/*
 * Sets up two framebuffers, a multisampled one to draw on and one around the caller's image, and
 * copies the first into the second. A picture takes binding, drawing and resolving, in that order;
 * resolving leaves the image's framebuffer bound, so drawing again needs another bind.
 */
#include "engine/render/device/RenderTarget.h"

#include "engine/core/Format.h"

namespace Engine {

namespace {
constexpr int Samples = 4; ///< What every OpenGL ES 3 device has.
} // namespace

RenderTarget::RenderTarget(GLuint image, int width, int height) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, image);
    // This storage is immutable, so an image can be given a size only once.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // The attachments go to the framebuffer that is bound, and the completeness check below looks
    // at that one too.
    Bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // The stencil is for counting the fragments drawn (Renderer::MeasureOverdraw).
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Format("The graphics device cannot draw {0} x {1} pixels", width, height));
    }
    // The scissor also limits clearing, and a rectangle left from an earlier view would leave part
    // of the surface undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::Resolve() const {
    // A blit obeys the scissor as well. Both rectangles are the same size, as a multisampled
    // source requires.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

} // namespace Engine
