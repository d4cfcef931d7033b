#include "engine/render/Renderer.h"

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/Frustum.h"
#include "engine/render/ParticleSystem.h"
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
        drawCalls = 0;
        textures.DropDestroyed();
        Camera::TakeDue(cameras);
        auto camera = cameras.begin();
        for (; camera != cameras.end() && (*camera)->TargetTexture(); ++camera) {
            const RenderTarget& target = textures.TargetOf(*(*camera)->TargetTexture());
            target.Bind();
            DrawView(**camera);
            target.Resolve();
        }

        screen ? screen->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const ScreenSize size = App::Current().GetScreenSize();
        const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        BeginView(whole, Color::Black);
        for (; camera != cameras.end(); ++camera) {
            DrawView(**camera);
        }
        DrawScreen(whole);
    }

    int drawCalls = 0;

private:
    void DrawView(const Camera& camera) {
        const Matrix4 viewProjection = camera.ViewProjection();
        BeginView(camera.PixelRect(), camera.Background());
        meshes.Collect(camera);
        drawCalls += meshPass.Draw(meshes, viewProjection);

        const Frustum frustum(viewProjection);
        list.Clear();
        PaintParticles(camera.Object().Rotation(), [&](const ParticleSystem& system) {
            if (system.IsOnScreen() || !camera.GetLayerMask().Contains(system.Object().Layer())) {
                return false;
            }
            const Bounds bounds = system.GetBounds();
            return frustum.Touches(bounds.center, Length(bounds.extents)) && !FogOfWar::Hides(bounds.center);
        });
        Drawing::PaintOverlays(&camera, list);
        drawCalls += listPass.Draw(list, viewProjection, camera.PixelRect());
    }

    void DrawScreen(Rect whole) {
        Gl::SetRect(glViewport, whole);
        list.Clear();
        Drawing::PaintOverlays(nullptr, list);
        PaintParticles({}, [](const ParticleSystem& system) { return system.IsOnScreen(); });
        Matrix4 projection = glm::ortho(0.0F, whole.width, 0.0F, whole.height);
        projection[2][2] = 0; // No z is too deep for the screen.
        drawCalls += listPass.Draw(list, projection, whole);
    }

    /// Systems of one style go together, to share a draw call; those that add light go over smoke.
    template <class Test> void PaintParticles(Quaternion viewRotation, Test isSeen) {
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
    std::vector<Effect> effects;
    MeshBatches meshes;
    DrawList list;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
    passes->Draw(nullptr);
}
int Renderer::DrawCalls() const {
    return passes->drawCalls;
}

std::unique_ptr<Texture> Renderer::DrawToPicture() {
    const auto [width, height] = App::Current().GetScreenSize();
    auto picture = std::make_unique<Texture>(width, height);
    const Gl::Image image;
    const RenderTarget target(image, width, height);
    passes->Draw(&target);
    target.Resolve();
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255; // A screen shows no alpha.
    }
    return picture;
}

} // namespace Engine
