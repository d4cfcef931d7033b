/*
 * Keeps one app alive for a whole fuzzing run, holds back the log, and cuts a fuzzer's input into
 * values. The first call of `App()` or `Overlay()` builds the run through `TheRun()`, and both
 * then hand out parts of it. `Quiet()` fills the lines that `Require()` prints before it aborts,
 * so a target that never starts the app has to call `Quiet()` itself to see them.
 */
#include "support/FuzzApp.h"

#include "engine/app/App.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameClasses.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace Fuzzing {

namespace {
struct Run {
    Engine::TemporaryFolder overlay;
    Engine::TemporaryFolder data;
    std::unique_ptr<Engine::App> app;
};

Run& TheRun() {
    // Never destroyed: the fuzzer ends the process from anywhere.
    static Run* run = [] {
        auto* made = new Run;
        // Before the app is made, so that the warnings of its start are kept too.
        Quiet();
        made->app = std::make_unique<Engine::App>(Engine::AppOptions{
            .contentFolders = {made->overlay.Path(), Engine::Folders::Content(), Engine::Folders::Assets()},
            .dataFolder = made->data.Path(),
            .seed = 1,
            .registerClasses = Game::RegisterAllClasses});
        return made;
    }();
    return *run;
}
} // namespace

std::deque<std::string>& LastLines() {
    static auto* lines = new std::deque<std::string>;
    return *lines;
}

void Quiet() {
    Engine::Log::SetSink([](Engine::LogLevel level, std::string_view text) {
        constexpr std::size_t Kept = 20;
        if (level != Engine::LogLevel::info) {
            LastLines().emplace_back(text);
            if (LastLines().size() > Kept) {
                LastLines().pop_front();
            }
        }
    });
}

void Require(bool holds) {
    if (!holds) {
        for (const std::string& line : LastLines()) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        std::abort();
    }
}

Engine::App& App() {
    return *TheRun().app;
}

const Engine::TemporaryFolder& Overlay() {
    return TheRun().overlay;
}

std::uint8_t Bytes::Byte() {
    if (rest.empty()) {
        return 0;
    }
    const auto byte = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return byte;
}

int Bytes::Int() {
    std::uint32_t bits = 0;
    // The first byte is the highest: 00 00 01 02 gives 258, and an input that ends after 01 gives
    // 0x01000000.
    for (int i = 0; i < 4; ++i) {
        bits = bits << 8 | Byte();
    }
    return static_cast<int>(bits);
}

float Bytes::Float() {
    // Any bits will do, so infinities and NaN come out as well: 7F 80 00 00 is infinity.
    const auto bits = static_cast<std::uint32_t>(Int());
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string_view Bytes::Text() {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    const std::string_view text = rest.substr(0, end);
    // Drops the NUL too: "ab\0c" gives "ab" and leaves "c". Without a NUL, `end` is the whole size
    // and the minimum keeps the cut inside the input.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return text;
}

} // namespace Fuzzing
