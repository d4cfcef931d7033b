#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class App;
class ClassRegistry;

/// What a player can switch off as a whole.
enum class AudioGroup { effects, music };

namespace Audio {

/// How many sounds are heard at once. Beyond that the nearest win; the others keep time in silence.
inline constexpr int MaxVoices = 32;
/// Samples a second of what RenderLoopback answers.
inline constexpr int LoopbackRate = 44100;

/// A muted group keeps time, so its sounds come back where they would have been.
void SetMuted(AudioGroup group, bool muted);
[[nodiscard]] bool IsMuted(AudioGroup group);

/// False when the app runs silently.
[[nodiscard]] bool HasDevice();
/// From now on mixes into memory in place of a loudspeaker. Throws std::runtime_error when it cannot.
void OpenLoopback();
/// The next (left, right) samples of the loopback device; none without one.
[[nodiscard]] std::vector<Vector2> RenderLoopback(double seconds);

} // namespace Audio

void RegisterAudioClasses(ClassRegistry& classes);
void InstallAudio(App& app);

} // namespace Engine
