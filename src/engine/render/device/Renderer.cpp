#include "engine/render/Renderer.h"

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/Frustum.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureRecord.h"
#include "engine/render/Sun.h"
#include "engine/render/device/ListPass.h"
#include "engine/render/device/MeshPass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

/// Confines drawing to `view`, and clears its depth and, if there is a background, its colour.
void BeginView(Rect view, std::optional<Color> background) {
    Gl::SetRect(glViewport, view);
    Gl::SetRect(glScissor, view);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color color = background.value_or(Color::Clear);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

} // namespace

class Renderer::Passes {
public:
    Passes() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }

    /// `screen` is null for the window.
    void Draw(const RenderTarget* screen) {
        Collect();
        Submit(screen);
    }

    /// Draws into `screen`, which must have a stencil, with every fragment that passes the depth test adding
    /// one to its sample's stencil; then the stencil is turned into the picture's red, a step for each count.
    void DrawCounting(const RenderTarget& screen) {
        Collect();
        Submit(&screen, true);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        DrawList step;
        step.SetStyle({.additive = true});
        const Color red{static_cast<float>(StepPerCount) / 255, 0, 0, 1};
        step.AddQuad({DrawVertex{{0, 0, 0}, {}, red}, DrawVertex{{whole.width, 0, 0}, {}, red},
                      DrawVertex{{whole.width, whole.height, 0}, {}, red},
                      DrawVertex{{0, whole.height, 0}, {}, red}});
        const Matrix4 projection = ScreenProjection();
        for (int level = 1; level <= CountedLevels; ++level) {
            glStencilFunc(GL_LEQUAL, level, 0xFF); // Where the count reaches the level.
            listPass.Draw(step, projection, whole);
        }
        glDisable(GL_STENCIL_TEST);
    }

    /// Each count adds this much to an 8-bit red, so that the average that a resolve takes of a pixel's
    /// samples keeps quarters; which counts at most this many fragments in a sample.
    static constexpr int StepPerCount = 4;
    static constexpr int CountedLevels = 255 / StepPerCount;

    bool DrawIfChanged() {
        Collect();
        Record();
        if (record == shown) {
            return false;
        }
        Submit(nullptr);
        std::swap(record, shown);
        return true;
    }

    void Forget() { shown.Clear(); }

    /// Kept from one picture to the next of the same size, since making a multisampled surface takes the main
    /// thread milliseconds.
    const RenderTarget& PictureSurface(ScreenSize size) {
        if (!surface || surface->size != size) {
            surface.reset();
            surface.emplace(size);
        }
        return surface->target;
    }

    DrawnCount drawn;

private:
    /// What one camera draws, collected before anything goes to the device.
    struct View {
        Texture* target = nullptr;
        Rect pixels;
        std::optional<Color> background;
        Matrix4 viewProjection{1};
        MeshBatches meshes;
        DrawList list;
    };

    /// Gathers the whole picture, so that it can be compared with the last before any of it is drawn.
    void Collect() {
        Camera::TakeDue(cameras);
        if (views.size() < cameras.size()) {
            views.resize(cameras.size());
        }
        for (std::size_t index = 0; index < cameras.size(); ++index) {
            CollectView(*cameras[index], views[index]);
        }
        const ScreenSize size = App::Current().GetScreenSize();
        whole = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        screenList.Clear();
        Drawing::PaintOverlays(nullptr, screenList);
        PaintParticles(screenList, {}, [](const ParticleSystem& system) { return system.IsOnScreen(); });
    }

    void CollectView(const Camera& camera, View& view) {
        view.target = camera.TargetTexture();
        view.pixels = camera.PixelRect();
        view.background = camera.Background();
        view.viewProjection = camera.ViewProjection();
        view.meshes.Collect(camera);
        const Frustum frustum(view.viewProjection);
        view.list.Clear();
        PaintParticles(view.list, camera.Object().Rotation(), [&](const ParticleSystem& system) {
            if (system.IsOnScreen() || !camera.GetLayerMask().Contains(system.Object().Layer())) {
                return false;
            }
            const Bounds bounds = system.GetBounds();
            return frustum.Touches(bounds.center, Length(bounds.extents)) && !FogOfWar::Hides(bounds.center);
        });
        Drawing::PaintOverlays(&camera, view.list);
    }

    /// Of the views collected, with the light and the fog that the meshes are drawn in.
    void Record() {
        record.Clear();
        record.Add(whole);
        record.Add(Sun::Light());
        record.Add(FogOfWar::Current());
        for (const View& view : std::span(views).first(cameras.size())) {
            record.Add(view.target);
            record.Add(view.pixels);
            record.Add(view.background);
            record.Add(view.viewProjection);
            record.Add(view.meshes);
            record.Add(view.list);
        }
        record.Add(screenList);
    }

    void Submit(const RenderTarget* screen, bool counting = false) {
        drawn = {};
        textures.DropDestroyed();
        const std::span<const View> due = std::span(views).first(cameras.size());
        auto view = due.begin();
        for (; view != due.end() && view->target; ++view) {
            const RenderTarget& target = textures.TargetOf(*view->target);
            target.Bind();
            DrawView(*view);
            target.Resolve();
        }

        screen ? screen->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
        BeginView(whole, Color::Black);
        if (counting) {
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 0, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        }
        for (; view != due.end(); ++view) {
            DrawView(*view);
        }
        Gl::SetRect(glViewport, whole);
        drawn += listPass.Draw(screenList, ScreenProjection(), whole);
    }

    [[nodiscard]] Matrix4 ScreenProjection() const {
        Matrix4 projection = glm::ortho(0.0F, whole.width, 0.0F, whole.height);
        projection[2][2] = 0; // No z is too deep for the screen.
        return projection;
    }

    void DrawView(const View& view) {
        BeginView(view.pixels, view.background);
        drawn += meshPass.Draw(view.meshes, view.viewProjection);
        drawn += listPass.Draw(view.list, view.viewProjection, view.pixels);
    }

    /// Systems of one style go together, to share a draw call; those that add light go over smoke.
    template <class Test> void PaintParticles(DrawList& list, Quaternion viewRotation, Test isSeen) {
        effects.clear();
        for (ParticleSystem* system : ParticleSystem::Roster()) {
            if (!system->Particles().empty() && isSeen(*system)) {
                const DrawList::Style style = system->GetStyle();
                effects.push_back({{style.additive, style.texture->AssetName(), effects.size()}, system});
            }
        }
        std::ranges::sort(effects, {}, &Effect::order);
        for (const Effect& effect : effects) {
            effect.system->Paint(list, viewRotation);
        }
    }

    struct Effect {
        std::tuple<bool, std::string_view, std::size_t> order;
        const ParticleSystem* system;
    };

    TextureCache textures;
    MeshPass meshPass{textures};
    ListPass listPass{textures};
    std::vector<Camera*> cameras;
    std::vector<View> views; ///< The first of them for the cameras that draw now.
    std::vector<Effect> effects;
    Rect whole;
    DrawList screenList;
    PictureRecord record;
    PictureRecord shown; ///< Of the picture that the window shows; empty when that may be lost.

    struct Surface {
        explicit Surface(ScreenSize size) : size(size), target(image, size.width, size.height) {}

        ScreenSize size;
        Gl::Image image;
        RenderTarget target;
    };
    std::optional<Surface> surface;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

bool Renderer::DrawToWindow() {
    return passes->DrawIfChanged();
}
void Renderer::ForgetWindow() {
    passes->Forget();
}
DrawnCount Renderer::Drawn() const {
    return passes->drawn;
}

std::unique_ptr<Texture> Renderer::DrawToPicture() {
    const ScreenSize size = App::Current().GetScreenSize();
    const auto [width, height] = size;
    auto picture = std::make_unique<Texture>(width, height);
    const RenderTarget& target = passes->PictureSurface(size);
    passes->Draw(&target);
    target.Resolve();
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255; // A screen shows no alpha.
    }
    return picture;
}

double Renderer::MeasureOverdraw() {
    const auto [width, height] = App::Current().GetScreenSize();
    const RenderTarget& target = passes->PictureSurface({width, height});
    passes->DrawCounting(target);
    target.Resolve();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    double steps = 0;
    for (std::size_t red = 0; red < pixels.size(); red += 4) {
        steps += pixels[red];
    }
    return steps / Passes::StepPerCount / (static_cast<double>(width) * height);
}

} // namespace Engine
