/*
 * Sends log lines and fault reports through Emit, which gives them to the sink if there is one and
 * otherwise writes them to standard error. The switches only decide what Write lets through to
 * standard error; faults pass them by.
 */
#include "engine/core/Log.h"

#include "engine/core/Format.h"

#include <cstdio>

namespace Engine {

namespace {
bool isVerbose = false;
bool isEnabled = true;
Log::Sink currentSink;
int faultCount = 0;

void Emit(LogLevel level, std::string_view message, bool shown) {
    if (currentSink) {
        currentSink(level, message);
    } else if (shown) {
        const std::string line = Format("{0}: {1}\n", level, message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Emit(level, message, isVerbose || (isEnabled && level != LogLevel::info));
}

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}
void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}
void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Faults::Report(std::string_view where, std::string_view what) {
    // Counted before the line goes out, so a sink that asks for Count already sees this fault.
    ++faultCount;
    Emit(LogLevel::error, Format("Fault in {0}: {1}", where, what), true);
}

int Faults::Count() {
    return faultCount;
}
void Faults::Reset() {
    faultCount = 0;
}

} // namespace Engine
