#include "game/battle/effects/FieldLooks.h"

#include "engine/animation/Animator.h"
#include "engine/content/ClassInfo.h"
#include "engine/content/ContentReader.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/Lane.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"

namespace Game {

namespace {
constexpr float Stagger = 0.618034F; ///< Of a loop, from one look to the next: the golden section.
constexpr float ShortestFall = 0.1F; ///< Seconds that a body which was about to go is still shown.

/// A component of `object` with the described fields of `original`, whose references stay as they are: the
/// look shares the model, materials and controller of its unit, and nothing else.
template <class T> T& addCopy(SceneObject& object, const T& original) {
    return object.AddComponent<T>([&](T& copy) {
        const Engine::Remap remap;
        Engine::ClassOf<T>().CopyFields(&original, &copy, remap);
    });
}

bool isBase(const Warloom::Unit& unit) {
    return unit.Name() == PlayerBaseName || unit.Name() == EnemyBaseName;
}
} // namespace

void FieldLooks::Describe(Engine::Class<FieldLooks>& type) {
    type.Field("cheer", &FieldLooks::cheer);
    type.Field("idle", &FieldLooks::idle);
    type.Field("death", &FieldLooks::death);
}

void FieldLooks::keep(const std::vector<Warloom::Unit*>& units, bool won, bool baseFell) {
    int looping = 0;
    for (const Warloom::Unit* unit : units) {
        const Warloom::IEntityHealth* health = unit->Health();
        const SceneObject* model = unit->Model();
        const auto* renderer = model ? model->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (!health || !renderer) {
            continue;
        }
        const float phase = std::fmod(Stagger * static_cast<float>(looping), 1.0F);
        if (health->IsDead()) {
            // A base that fell has its fall in its place already.
            const auto* animator = model->GetComponent<Engine::Animator>();
            if (!isBase(*unit) && animator) {
                const float from = animator->IsInState(death) ? animator->NormalizedTime() : 0;
                const float left = health->DestroyObjectDelay() - from * animator->StateLength();
                keep(*unit, death, from, std::max(left, ShortestFall), 0);
            }
        } else if (unit->IsFree() != won) { // The side that won.
            const Engine::Model* shown = renderer->GetModel();
            keep(*unit, shown && shown->FindClip(cheer) ? cheer : idle, 0, 0, phase);
            ++looping;
        } else if (baseFell) {
            keep(*unit, death, 0, std::max(health->DestroyObjectDelay(), ShortestFall), 0);
        } else { // Left, or outlasted: nobody fell.
            keep(*unit, idle, 0, 0, phase);
            ++looping;
        }
    }
}

void FieldLooks::keep(const Warloom::Unit& unit, const std::string& state, float from, float seconds,
                      float phase) {
    const SceneObject& model = *unit.Model();
    SceneObject& look = Engine::CreateObject(unit.Code().empty() ? unit.Name() : unit.Code(), &Object());
    looks.emplace_back(&look);
    look.SetPosition(model.Position());
    look.SetRotation(model.Rotation());
    look.SetLocalScale(model.Scale()); // Its parent stands at the origin, unscaled.
    addCopy(look, *model.GetComponent<Engine::MeshRenderer>());
    if (const auto* animator = model.GetComponent<Engine::Animator>()) {
        addCopy(look, *animator).PlayFrom(state, from + phase);
    }
    if (const auto* sight = unit.Object().GetComponent<Engine::FogRevealer>(); sight && sight->IsEnabled()) {
        addCopy(look, *sight);
    }
    if (seconds > 0) {
        StartRoutine(removeAfter(&look, seconds));
    }
}

Routine FieldLooks::removeAfter(Ref<SceneObject> look, float seconds) {
    co_await Engine::Seconds(seconds);
    Engine::Destroy(look.Get());
}

void FieldLooks::clear() {
    StopAllRoutines();
    for (const Ref<SceneObject>& look : std::exchange(looks, {})) {
        Engine::Destroy(look.Get());
    }
}

} // namespace Game
