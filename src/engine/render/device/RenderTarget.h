#pragma once

#include "engine/render/device/Gl.h"

namespace Engine {

/// A multisampled surface with depth and a stencil, which is drawn on and then resolved into an image.
class RenderTarget {
public:
    /// Gives `image`, which must outlive it, that size. Throws std::runtime_error when the device cannot.
    RenderTarget(GLuint image, int width, int height);

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, surface); }
    /// Leaves the image bound for glReadPixels.
    void Resolve() const;

private:
    int width;
    int height;
    Gl::Renderbuffer color;
    Gl::Renderbuffer depth; ///< And the stencil.
    Gl::Framebuffer surface;
    Gl::Framebuffer resolved;
};

} // namespace Engine
