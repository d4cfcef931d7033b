#pragma once

#include <memory>

namespace Engine {

class Texture;

/// Draws the app's scene with the OpenGL ES context that is current, which must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the context's own window, unless the picture would be the same as the one that the window shows:
    /// then it sends the device nothing and answers false, and the window need not be presented.
    bool DrawToWindow();
    /// Has the next DrawToWindow draw whatever it draws, since the window may have lost its picture: it was
    /// uncovered, or the app comes back from the background.
    void ForgetWindow();
    [[nodiscard]] std::unique_ptr<Texture> DrawToPicture();
    /// Of the last drawing.
    [[nodiscard]] int DrawCalls() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Engine
