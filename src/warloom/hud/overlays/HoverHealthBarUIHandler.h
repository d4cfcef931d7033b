#pragma once

#include "warloom/entities/contracts/EntityType.h"
#include "warloom/hud/overlays/HoverHealthBar.h"
#include "warloom/match/pooling/ObjectPool.h"

#include <unordered_map>

namespace Warloom {

enum class HoverHealthBarMode { always = 0, onMouseHover = 1, onSelection = 2, onMouseHoverOrSelection = 3 };

/// Decides which entities show a health bar, and pools the bars.
class HoverHealthBarUIHandler final : public ObjectPool<HoverHealthBar>, public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<HoverHealthBarUIHandler>& type);

    [[nodiscard]] bool CanEnable(IEntity* entity) const;
    void Enable(IEntity& entity);
    void Hide(IEntity& entity);
    /// For a bar that is destroyed with its entity, as when that is cleared off the field without dying.
    void Forget(HoverHealthBar& bar, const Ref<IEntity>& entity);

private:
    void OnObjectPoolInit() override;

    void HandleEntityMouseExitGlobal(IEntity& entity);

    bool isActive = true;
    Ref<HoverHealthBar> barTemplate; ///< `template` in content.
    HoverHealthBarMode enableMode = HoverHealthBarMode::always;
    bool playerFactionOnly = true; ///< Deliberately without effect: every faction's entities get bars.
    EntityType allowedEntityTypes = EntityType::all;

    std::unordered_map<Ref<IEntity>, Ref<HoverHealthBar>> activeHealthBars;
};

} // namespace Warloom
