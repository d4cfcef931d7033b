#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Texture;

/// What a drawing sent the device.
struct DrawnCount {
    int drawCalls = 0;
    std::int64_t vertices = 0; ///< Every vertex of every copy of a mesh, and of every shape of a list.

    DrawnCount& operator+=(const DrawnCount& other) {
        drawCalls += other.drawCalls;
        vertices += other.vertices;
        return *this;
    }
};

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
    /// Draws what DrawToPicture would, counting each fragment that passes the depth test, and answers their
    /// number over that of the screen's pixels: how many times over a pixel is shaded. Its picture is lost.
    [[nodiscard]] double MeasureOverdraw();
    /// Of the last drawing.
    [[nodiscard]] DrawnCount Drawn() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Engine
