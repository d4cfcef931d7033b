/*
 * Adds an obstacle to the navigation graph when it is enabled, and asks for a review when it is
 * disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/content/Class.h"
#include "engine/navigation/NavGraph.h"

namespace Engine {

void NavObstacle::Describe(Class<NavObstacle>& type) {
    type.Field("shape", &NavObstacle::shape);
    type.Field("center", &NavObstacle::center);
    type.Field("size", &NavObstacle::size);
    type.Field("radius", &NavObstacle::radius);
    type.Field("carving", &NavObstacle::carving);
}

void NavObstacle::OnEnable() {
    NavGraph::Current().Add(*this);
}
void NavObstacle::OnDisable() {
    // Nothing is removed here: this sets a flag, and the graph looks at its obstacles again before
    // its next answer.
    NavGraph::Current().ReviewObstacles();
}

} // namespace Engine
