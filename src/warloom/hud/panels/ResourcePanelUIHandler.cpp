#include "warloom/hud/panels/ResourcePanelUIHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IResourceGenerator.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void ResourceTaskUI::Describe(Engine::Class<ResourceTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("amountTextUI", &ResourceTaskUI::amountTextUI);
    type.Field("collectorsTextUI", &ResourceTaskUI::collectorsTextUI);
}

Engine::Sprite ResourceTaskUI::Icon() const {
    const IFactionResourceHandler* handler = Attributes().resourceHandler;
    return handler && handler->Type() ? handler->Type()->Icon() : Engine::Sprite();
}

void ResourceTaskUI::Unsubscribe() {
    if (IFactionResourceHandler* handler = Attributes().resourceHandler) {
        handler->FactionResourceAmountUpdated.Unsubscribe(this, &ResourceTaskUI::HandleResourceAmountUpdated);
        if (Attributes().displayCollectorCount) {
            handler->FactionResourceProducersUpdated.Unsubscribe(
                this, &ResourceTaskUI::HandleResourceProducersUpdated);
        }
    }
}

void ResourceTaskUI::OnReload() {
    IFactionResourceHandler* handler = Attributes().resourceHandler;
    if (!handler) {
        return;
    }
    handler->FactionResourceAmountUpdated.Subscribe(this, &ResourceTaskUI::HandleResourceAmountUpdated);
    if (Attributes().displayCollectorCount) {
        handler->FactionResourceProducersUpdated.Subscribe(this,
                                                           &ResourceTaskUI::HandleResourceProducersUpdated);
    } else if (collectorsTextUI) {
        collectorsTextUI->Object().SetActive(false);
    }
    UpdateCollectorsText();
    UpdateAmountText();
}

void ResourceTaskUI::UpdateCollectorsText() {
    if (const IFactionResourceHandler* handler = Attributes().resourceHandler; handler && collectorsTextUI) {
        collectorsTextUI->SetText(Format("{0}", handler->ProducerCount()));
    }
}

void ResourceTaskUI::UpdateAmountText() {
    const IFactionResourceHandler* handler = Attributes().resourceHandler;
    if (!handler || !handler->Type()) {
        return;
    }
    const bool hasCapacity = handler->Type()->HasCapacity();
    if (amountTextUI) {
        amountTextUI->SetText(hasCapacity ? Format("{0}/{1}", handler->Amount(), handler->Capacity())
                                          : Format("{0}", handler->Amount()));
    }
    if (Engine::Image* image = IconImage(); image && hasCapacity) {
        image->SetColor(handler->FreeAmount() > 0 ? Color(1, 1, 1, 1) : Attributes().maxCapacityColor);
    }
}

void ResourceTaskUI::OnClick() {
    const IFactionResourceHandler* handler = Attributes().resourceHandler;
    if (!handler || handler->ProducerCount() == 0) {
        return;
    }
    std::vector<Ref<IEntity>> collectors;
    for (const IResourceCollector* collector : handler->Collectors()) {
        collectors.emplace_back(collector->GetEntity());
    }
    std::vector<Ref<IEntity>> generators;
    for (const IResourceGenerator* generator : handler->Generators()) {
        generators.emplace_back(generator->GetFactionEntity());
    }
    selectionMgr->RemoveAll();
    selectionMgr->Add(std::move(collectors));
    selectionMgr->Add(std::move(generators));
}

void ResourcePanelUIHandler::ResourceUIData::Describe(Engine::Class<ResourceUIData>& type) {
    type.Field("type", &ResourceUIData::type);
    type.Field("displayCollectorCount", &ResourceUIData::displayCollectorCount);
    type.Field("allowedUIFactionTypes", &ResourceUIData::allowedUIFactionTypes);
}

void ResourcePanelUIHandler::Describe(Engine::Class<ResourcePanelUIHandler>& type) {
    using Self = ResourcePanelUIHandler;
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("data", &Self::data);
    type.Field("panel", &Self::panel);
    type.Field("resourceDescriptionAsTooltip", &Self::resourceDescriptionAsTooltip);
    type.Field("maxCapacityColor", &Self::maxCapacityColor);
}

void ResourcePanelUIHandler::OnInit() {
    const IFactionSlot* localSlot = gameMgr->LocalFactionSlot();
    if (!localSlot || !logger->RequireValid(
                          panel, Format("[{0}] The 'Panel' field must be assigned!", ClassName()), this)) {
        return;
    }
    const IResourceManager* resourceMgr = gameMgr->GetService<IResourceManager>();
    const IGameUITextDisplayManager* texts = gameMgr->GetService<IGameUITextDisplayManager>();
    const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(localSlot->ID());
    for (const ResourceUIData& entry : data) {
        IFactionResourceHandler* handler = resources ? resources->FindHandler(entry.type) : nullptr;
        if (!entry.allowedUIFactionTypes.IsValidTarget(localSlot->Data().type) || !handler) {
            continue;
        }
        std::string tooltip;
        if (texts) {
            texts->ResourceTooltipToString(handler->Type(), tooltip);
        }
        Create(activeTasks, panel)
            .Reload({handler, resourceDescriptionAsTooltip, tooltip, maxCapacityColor,
                     entry.displayCollectorCount});
    }
}

} // namespace Warloom
