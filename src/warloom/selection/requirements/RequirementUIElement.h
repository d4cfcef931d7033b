#pragma once

#include "warloom/selection/contracts/IRequirementDisplayUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Warloom {

/// An icon and an amount; the icon is tinted while the requirement is not met.
class RequirementUIElement final : public virtual IRequirementDisplayUI {
public:
    static void Describe(Engine::Class<RequirementUIElement>& type);

    [[nodiscard]] const std::string& Code() const override;
    void Init(IGameManager& gameMgr) override;

    void OnSpawn(const RequirementDisplayUISpawnInput& input) override;
    void Despawn() override;

private:
    Ref<Engine::Image> image;
    Color failColor = Color::Red;
    Ref<Engine::Text> amountText;
};

} // namespace Warloom
