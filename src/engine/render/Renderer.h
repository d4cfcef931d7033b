#pragma once

#include <memory>

namespace Engine {

class Texture;

/// Draws the app's scene with the OpenGL ES context that is current, which must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the context's own window.
    void DrawToWindow();
    [[nodiscard]] std::unique_ptr<Texture> DrawToPicture();
    /// Of the last drawing.
    [[nodiscard]] int DrawCalls() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Engine
