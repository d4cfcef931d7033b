#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "warloom/Forward.h"

namespace Warloom {

/// How an entity's minimap icon differs from the default. A plain record, despite its name.
struct IEntityMinimapIconData {
    static void Describe(Engine::Class<IEntityMinimapIconData>& type);

    Engine::Sprite icon; ///< None for the default.
    bool changeTransparency = false;
    float transparency = 0;
    bool changeDarkness = false;
    float darkness = 0;
};

class IEntityMinimapIconHandler : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual const IEntityMinimapIconData& Data() const = 0;
};

} // namespace Warloom
