#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// The light on lit surfaces. Its colours are amounts of light, which add up; a sum of 1 shows a surface in
/// its own colour.
struct Daylight {
    Color sun{0.86F, 0.8F, 0.68F};
    Color sky{0.34F, 0.39F, 0.5F};     ///< On what faces up.
    Color ground{0.17F, 0.15F, 0.16F}; ///< On what faces down.
    Vector3 direction{0.6F, -0.76F, 0.25F};
};

/// Lights the scene along its object's +z. One is in use at a time; a scene without one has the default
/// light.
class Sun final : public Component, public Enrolled<Sun> {
public:
    static void Describe(Class<Sun>& type);
    [[nodiscard]] static Daylight Light();

private:
    void OnEnable() override { Enrol(); }
    void OnDisable() override { Withdraw(); }

    Color color = Daylight().sun;
    Color sky = Daylight().sky;
    Color ground = Daylight().ground;
};

} // namespace Engine
