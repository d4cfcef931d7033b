/*
 * Emits, moves and paints short-lived particles. Play, Stop and Clear reach every system on the
 * object and below it, but Play only sets state through Begin; particles first appear in StepAll.
 * That steps the playing systems on several threads and then raises their triggers on its own. A
 * flag in `mayPlay`, at the system's place in the roster, lets it pass over idle systems cheaply.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/core/Workers.h"

namespace Engine {

namespace {

/// The last part of a life, over which every particle fades, so that none vanishes with a pop.
constexpr float FadeOut = 0.25F;

/// Each system draws from a stream of its own, so that effects never change how a battle goes.
AppStatic<Random::Stream> seeds;
/// Triggers are raised after all systems have stepped, since a handler may destroy any of them.
AppStatic<std::vector<Ref<ParticleSystem>>> triggered;
/// Playing systems that a thread steps at a time.
constexpr std::size_t SystemsPerTask = 8;
/// The places in the roster of the systems that play in this frame's step, and for each whether it left a
/// particle inside its trigger.
AppStatic<std::vector<std::uint32_t>> playing;
// Bytes and not bool, since std::vector<bool> packs its flags together, and threads that write
// neighbouring ones would race.
AppStatic<std::vector<std::uint8_t>> insideTrigger;

} // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& type) {
    type.Base<Component>();
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("growth", &ParticleSystem::growth);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("texture", &ParticleSystem::texture);
    type.Field("additive", &ParticleSystem::additive);
    type.Field("onScreen", &ParticleSystem::onScreen);
    type.Field("trigger", &ParticleSystem::trigger);
    type.Field("triggerRadius", &ParticleSystem::triggerRadius);
    type.Action("Play", &ParticleSystem::Play);
    type.Action("Stop", &ParticleSystem::Stop);
    type.Check([](const ParticleSystem& system) -> std::string {
        // Step wraps the elapsed time at `duration`, and Paint measures a particle's age against
        // its lifetime, so neither can be 0.
        const bool positive = std::min({system.lifetime.x, system.lifetime.y, system.duration}) > 0;
        return positive ? "" : "`lifetime` and `duration` must be above 0";
    });
}

void ParticleSystem::OnEnable() {
    Enrol(mayPlay, std::uint8_t{0});
    // This must be set before Begin, which writes the flag in `mayPlay` only for an enrolled
    // system.
    enrolled = true;
    random = Random::Stream(seeds->Next());
    if (playOnEnable) {
        Begin();
    }
}

// Particles vanish at once here, without their fade; Stop lets them live out their time.
void ParticleSystem::OnDisable() {
    (void)Withdraw(mayPlay);
    enrolled = false;
    emitting = false;
    particles.clear();
}

// Visits the object first and then its children, depth first. Inactive ones are visited too, and
// Begin turns them away itself.
template <class Action> void ParticleSystem::ForEachBelow(const SceneObject& object, Action action) {
    for (const auto& component : object.Components()) {
        if (auto* system = As<ParticleSystem>(component.get())) {
            action(*system);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForEachBelow(object.Child(i), action);
    }
}

void ParticleSystem::Play() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Does nothing while the system still emits, so playing it twice does not restart it. After a Stop
// it starts afresh, and particles that are still alive stay.
void ParticleSystem::Begin() {
    if (!emitting && IsActiveAndEnabled()) {
        emitting = true;
        if (enrolled) {
            mayPlay[place] = 1;
        }
        // Not emitted on the spot: a pooled effect is switched on before it is put in its place.
        burstIsDue = true;
        elapsed = 0;
        owed = 0;
    }
}

void ParticleSystem::StepAll() {
    // A step changes its own system alone, so the playing systems step at once. The poses that they read are
    // worked out here first, as working one out writes to its object, and the triggers are raised here after.
    const std::vector<ParticleSystem*>& systems = Roster();
    std::vector<std::uint32_t>& due = *playing;
    due.clear();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (mayPlay[i] != 0) {
            if (const ParticleSystem* system = systems[i]; system->IsPlaying()) {
                due.push_back(static_cast<std::uint32_t>(i));
                (void)system->Object().Position();
                if (const SceneObject* target = system->trigger) {
                    (void)target->Position();
                }
            } else {
                // Begin sets the flag again, so until then this system costs only the test of one
                // byte.
                mayPlay[i] = 0;
            }
        }
    }
    std::vector<std::uint8_t>& inside = *insideTrigger;
    inside.assign(due.size(), 0);
    const float seconds = Time::Delta();
    // Each `k` belongs to one range and each place occurs once in `due`, so no two threads write
    // the same system or flag.
    Workers::ForRanges(due.size(), SystemsPerTask, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t k = begin; k < end; ++k) {
            ParticleSystem& system = *systems[due[k]];
            inside[k] = system.Step(seconds) ? 1 : 0;
            mayPlay[due[k]] = system.IsPlaying() ? 1 : 0;
        }
    });
    // All references are gathered before the first handler runs, because a handler may change the
    // roster that `systems` refers to.
    for (std::size_t k = 0; k < due.size(); ++k) {
        if (inside[k] != 0) {
            triggered->emplace_back(systems[due[k]]);
        }
    }
    for (const Ref<ParticleSystem>& system : *triggered) {
        // Tested right before its turn, as the handler of an earlier one may have destroyed it.
        if (system) {
            Faults::Guard([&] { system->Triggered.Raise(*system); }, [] { return "a particle trigger"; });
        }
    }
    triggered->clear();
}

// Moves the old particles before it emits new ones, so that a new one is first painted, and tested
// against the trigger, where it was born. Returns whether any particle is inside the trigger.
bool ParticleSystem::Step(float seconds) {
    Move(seconds);
    if (emitting) {
        // `owed` carries fractions of a particle between steps: at a rate of 10 and steps of
        // 0.0625 s it is 0.625, then 1.25, which emits one and leaves 0.25. Without `loop`, the
        // last step counts only up to `duration`: with 0.05 s left, a step of 0.1 s adds 0.05 s'
        // worth.
        owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
        const int due = FloorToInt(owed);
        owed -= static_cast<float>(due);
        Emit(due + (std::exchange(burstIsDue, false) ? burst : 0));
        elapsed += seconds;
        // A system with only a burst is done after its first step. One that loops keeps the time
        // left over, so 1.03 s of a duration of 1 goes on from 0.03 s, and its burst is due again.
        if (elapsed >= duration || (rate <= 0 && !loop)) {
            elapsed = Repeat(elapsed, duration);
            emitting = burstIsDue = loop;
        }
    }
    const auto isInside = [this](const Particle& particle) { return IsInsideTrigger(particle); };
    return trigger && std::ranges::any_of(particles, isInside);
}

void ParticleSystem::Move(float seconds) {
    const float fall = gravity * Object().Scale().x * seconds;
    // Exponential decay makes drag independent of the frame rate: two half steps multiply to the
    // same factor as a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - Axis::Up * fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::Emit(int count) {
    const SceneObject& object = Object();
    const float scale = object.Scale().x;
    const auto within = [this](Vector2 range) { return random.Range(range.x, range.y); };
    // Particles over the limit are dropped and not made up for later, since Step has already taken
    // them off `owed`. With 95 alive and a limit of 100, a count of 10 adds 5.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        // An even spread of heights gives an even spread over the cap of a sphere.
        const float ahead = within({std::cos(spread * DegreesToRadians), 1});
        const float around = within({0, 2 * Pi});
        // A unit vector around +z: `spread` is the angle between the axis and the cone's edge, so
        // 0 gives a straight line and 90 half a sphere.
        const Vector3 direction(Vector2(std::cos(around), std::sin(around)) * std::sqrt(1 - ahead * ahead),
                                ahead);
        const float life = within(lifetime);
        // Position and velocity are in the world, so particles that are out do not move along with
        // the object.
        particles.push_back({.position = object.Position() + random.InsideUnitSphere() * radius * scale,
                             .velocity = object.Rotation() * direction * within(speed) * scale,
                             .size = within(size) * scale,
                             .rotation = spin != Vector2() ? within({0, 360}) : 0,
                             .spin = within(spin),
                             .startLifetime = life,
                             .remainingLifetime = life});
    }
}

bool ParticleSystem::IsInsideTrigger(const Particle& particle) const {
    if (!trigger) {
        return false;
    }
    const Vector3 offset = particle.position - trigger->Position();
    // On screen only x and y count, so a difference in depth does not keep a particle out.
    return (onScreen ? Length(Vector2(offset)) : Length(offset)) <= triggerRadius * Object().Scale().x;
}

DrawList::Style ParticleSystem::GetStyle() const {
    return {.texture = texture ? texture.Get() : &Texture::SoftDot(),
            .behindModels = !onScreen,
            .additive = additive};
}

Bounds ParticleSystem::GetBounds() const {
    Vector3 min = particles.empty() ? Object().Position() : particles.front().position;
    Vector3 max = min;
    for (const Particle& particle : particles) {
        // The size factor runs from 1 to `growth`, so the larger of the two is its peak. The
        // corner of a turned square lies about 0.71 of its size from the centre, which a whole
        // size covers.
        const float reach = particle.size * std::max(growth, 1.0F);
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    return {(min + max) / 2.0F, (max - min) / 2.0F};
}

Color ParticleSystem::ColorAt(float age) const {
    Color color = Color::White;
    if (!colors.empty()) {
        // With 3 colours, an age of 0.75 gives place 1.5, halfway between the second and the
        // third. At an age of 1 the place is the last colour, and the min keeps its successor
        // inside the list.
        const float place = age * static_cast<float>(colors.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        color = Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(place));
    }
    // Full until an age of 0.75, then down to 0: at 0.9 the factor is 0.1 / 0.25 = 0.4.
    return color.WithAlpha(color.a * Clamp01((1 - age) / FadeOut));
}

void ParticleSystem::Paint(DrawList& list, Quaternion viewRotation) const {
    list.SetStyle(GetStyle());
    const glm::mat3 view = glm::mat3_cast(viewRotation);
    for (const Particle& particle : particles) {
        const float age = 1 - InverseLerp(0, particle.startLifetime, particle.remainingLifetime);
        const float half = particle.size * Lerp(1.0F, growth, age) / 2;
        // A vector times a rotation matrix is turned by its inverse, so this takes the velocity
        // from the world into the view, where x and y lie on the screen.
        const Vector2 trail = Vector2(particle.velocity * view) * stretch;
        // A stretched particle points along its path, and its own rotation is ignored.
        const float angle = stretch > 0 ? std::atan2(trail.y, trail.x) : particle.rotation * DegreesToRadians;
        // Half the trail is added at both ends: a size of 1 with a trail of 2 gives a quad 3 long
        // and 1 wide, centred on the particle.
        const Vector3 right =
            view * Vector3(std::cos(angle), std::sin(angle), 0) * (half + Length(trail) / 2);
        const Vector3 up = view * Vector3(-std::sin(angle), std::cos(angle), 0) * half;
        const Vector3 at = particle.position;
        const Color color = ColorAt(age);
        list.AddQuad({{{at - right - up, {0, 0}, color},
                       {at + right - up, {1, 0}, color},
                       {at + right + up, {1, 1}, color},
                       {at - right + up, {0, 1}, color}}});
    }
}

} // namespace Engine
