/*
 * Answers the light of the last sun in the roster, shining along its object's forward, or a
 * default Daylight when the roster is empty.
 */
#include "engine/render/Sun.h"

#include "engine/content/Class.h"

namespace Engine {

void Sun::Describe(Class<Sun>& type) {
    type.Base<Component>();
    type.Field("color", &Sun::color);
    type.Field("sky", &Sun::sky);
    type.Field("ground", &Sun::ground);
}

Daylight Sun::Light() {
    if (Roster().empty()) {
        return {};
    }
    const Sun& sun = *Roster().back();
    return {sun.color, sun.sky, sun.ground, sun.Object().Forward()};
}

} // namespace Engine
