/*
 * Converts the records that create units, buildings and resources between their live form and one
 * that can be sent as JSON. ToInput replaces object references by entity keys, and ToParams looks
 * those keys up through the input manager, so the entities must be registered by then. Write and
 * Read walk a record through its Visit overload, which gives both directions the same names. A
 * reference that cannot be found again becomes null without an error.
 */
#include "warloom/entities/contracts/InitEntityParameters.h"

#include "engine/core/Json.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IInputManager.h"

namespace Warloom {

namespace {

using Engine::Json;

// Everything else is taken for a record, so a member of another type needs its own Visit overload.
template <class T> concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// Each record lists its members once, for both directions.
void VisitBase(auto& record, auto visit) {
    // The names are the keys of the JSON text, so after a rename Read skips that member in texts
    // written before.
    visit("enforceKey", record.enforceKey);
    visit("key", record.key);
    visit("factionID", record.factionID);
    visit("free", record.free);
    visit("setInitialHealth", record.setInitialHealth);
    visit("initialHealth", record.initialHealth);
    visit("playerCommand", record.playerCommand);
}

void VisitFactionBase(auto& record, auto visit) {
    // The same visitor is passed on, so base members land beside the others in one flat object,
    // not in a nested one.
    VisitBase(record, visit);
    visit("giveInitResources", record.giveInitResources);
}

void Visit(Vector3& record, auto visit) {
    visit("x", record.x);
    visit("y", record.y);
    visit("z", record.z);
}

void Visit(BuildingPlacedData& record, auto visit) {
    visit("isSegment", record.isSegment);
    visit("segmentDirection", record.segmentDirection);
}

void Visit(InitResourceParametersInput& record, auto visit) {
    VisitBase(record, visit);
}

void Visit(InitUnitParametersInput& record, auto visit) {
    VisitFactionBase(record, visit);
    visit("rallypointEntityKey", record.rallypointEntityKey);
    visit("creatorEntityKey", record.creatorEntityKey);
    visit("creatorEntityComponentCode", record.creatorEntityComponentCode);
    visit("useGotoPosition", record.useGotoPosition);
    visit("gotoPosition", record.gotoPosition);
    visit("isSquad", record.isSquad);
    visit("squadCount", record.squadCount);
}

void Visit(InitBuildingParametersInput& record, auto visit) {
    VisitFactionBase(record, visit);
    visit("buildingCenterKey", record.buildingCenterKey);
    visit("isBuilt", record.isBuilt);
    visit("placedData", record.placedData);
}

// Takes a copy, because Visit binds a non-const reference. Record members recurse: a
// segmentDirection of (1, 0, 0) becomes an object of its own inside that of placedData.
template <class T> Json Write(T value) {
    if constexpr (Scalar<T>) {
        return value;
    } else {
        Json object;
        Visit(value, [&](const char* name, const auto& member) { object.Set(name, Write(member)); });
        return object;
    }
}

template <class T> bool Read(const Json& json, T& value) {
    if constexpr (Scalar<T>) {
        return json.Get(value);
    } else {
        bool fits = json.AsObject() != nullptr;
        Visit(value, [&](const char* name, auto& member) {
            const Json* given = json.Find(name);
            // A missing or null member keeps the value it had, and an unknown name is never looked
            // at. After the first misfit the test short-circuits, so no later member is read.
            fits = fits && (!given || given->IsNull() || Read(*given, member));
        });
        return fits;
    }
}

template <class T> std::optional<T> Parse(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    // Starts from the defaults, which remain where the text is silent. A partly filled record is
    // dropped when Read fails.
    T record;
    return json && Read(*json, record) ? std::optional(record) : std::nullopt;
}

int KeyOf(const IEntity* entity) {
    // -1 stands for no entity, as in the key members' defaults.
    return entity ? entity->Key() : -1;
}

IEntity* EntityWithKey(IInputManager& inputMgr, int key) {
    IEntity* entity = nullptr;
    return inputMgr.TryGetEntityInstanceWithKey(key, entity) ? entity : nullptr;
}

} // namespace

InitUnitParametersInput InitUnitParameters::ToInput() const {
    // The cast copies just the shared base. The rest is matched by position, so it must follow the
    // member order of InitUnitParametersInput.
    return {
        static_cast<const InitFactionEntityParameters&>(*this),
        KeyOf(rallypoint ? rallypoint->GetEntity() : nullptr),
        KeyOf(creatorEntityComponent ? creatorEntityComponent->GetEntity() : nullptr),
        creatorEntityComponent ? creatorEntityComponent->Code() : std::string(),
        useGotoPosition,
        gotoPosition,
        isSquad,
        squadCount,
    };
}

InitUnitParameters InitUnitParametersInput::ToParams(IInputManager& inputMgr) const {
    const auto* rallypointOwner = As<IFactionEntity>(EntityWithKey(inputMgr, rallypointEntityKey));
    const IEntity* creator = EntityWithKey(inputMgr, creatorEntityKey);
    // The component is found in two steps: the entity by key, then its part by code. If either
    // fails, the unit gets no creator component.
    const auto* component = creator ? creator->EntityComponents().Find(creatorEntityComponentCode) : nullptr;
    return {
        static_cast<const InitFactionEntityParameters&>(*this),
        rallypointOwner ? rallypointOwner->GetRallypoint() : nullptr,
        component ? component->Get() : nullptr,
        useGotoPosition,
        gotoPosition,
        isSquad,
        squadCount,
    };
}

InitBuildingParametersInput InitBuildingParameters::ToInput() const {
    return {static_cast<const InitFactionEntityParameters&>(*this),
            KeyOf(buildingCenter ? buildingCenter->GetBuilding() : nullptr), isBuilt, placedData};
}

InitBuildingParameters InitBuildingParametersInput::ToParams(IInputManager& inputMgr) const {
    const auto* center = As<IBuilding>(EntityWithKey(inputMgr, buildingCenterKey));
    // The key names the centre's building, not its border, so the border is fetched from that
    // building again.
    return {static_cast<const InitFactionEntityParameters&>(*this),
            center ? center->BorderComponent() : nullptr, isBuilt, placedData};
}

InitResourceParametersInput InitResourceParameters::ToInput() const {
    return {static_cast<const InitEntityParameters&>(*this)};
}

// No member refers to an entity, so the input manager has nothing to resolve.
InitResourceParameters InitResourceParametersInput::ToParams(IInputManager& /*inputMgr*/) const {
    return {static_cast<const InitEntityParameters&>(*this)};
}

std::string InitUnitParametersInput::ToJson() const {
    return Write(*this).Dump();
}
std::string InitBuildingParametersInput::ToJson() const {
    return Write(*this).Dump();
}
std::string InitResourceParametersInput::ToJson() const {
    return Write(*this).Dump();
}

std::optional<InitUnitParametersInput> InitUnitParametersInput::FromJson(std::string_view text) {
    return Parse<InitUnitParametersInput>(text);
}
std::optional<InitBuildingParametersInput> InitBuildingParametersInput::FromJson(std::string_view text) {
    return Parse<InitBuildingParametersInput>(text);
}
std::optional<InitResourceParametersInput> InitResourceParametersInput::FromJson(std::string_view text) {
    return Parse<InitResourceParametersInput>(text);
}

} // namespace Warloom
