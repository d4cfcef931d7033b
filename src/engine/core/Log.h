#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { info, warning, error };

/// Lines for developers, on standard error. Info lines show only with --verbose.
namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) {
    Write(LogLevel::info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::error, message);
}

void SetVerbose(bool verbose);
/// The game's switch for all logging. Faults are written regardless, and so is everything when verbose.
void SetEnabled(bool enabled);

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Sends every line to `sink` in place of standard error, whatever the switches; empty to go back.
void SetSink(Sink sink);

} // namespace Log

/// A fault is a programming mistake that the app survived. Any fault fails a test or a play script.
namespace Faults {

void Report(std::string_view where, std::string_view what);
[[nodiscard]] int Count();
void Reset();

/// Calls `work`. An exception from it becomes a fault at the place that `where()` names.
template <class Work, class Where> void Guard(Work&& work, Where&& where) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(where(), error.what());
    }
}

} // namespace Faults

} // namespace Engine
