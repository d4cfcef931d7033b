/*
 * Adds a ground to the navigation graph when it is enabled and takes it out again when it is
 * disabled.
 */
#include "engine/navigation/NavGround.h"

#include "engine/content/Class.h"
#include "engine/navigation/NavGraph.h"

namespace Engine {

void NavGround::Describe(Class<NavGround>& type) {
    type.Field("area", &NavGround::area);
    type.Field("walkable", &NavGround::walkable);
    // The baker turns an area into one bit of a polygon's 16-bit flags, so 15 is the last that
    // fits.
    type.Check([](const NavGround& ground) -> std::string {
        return ground.area >= 0 && ground.area < AreaCount ? "" : "the area must be a number from 0 to 15";
    });
}

void NavGround::OnEnable() {
    NavGraph::Current().Add(*this);
}
void NavGround::OnDisable() {
    NavGraph::Current().Remove(*this);
}

} // namespace Engine
