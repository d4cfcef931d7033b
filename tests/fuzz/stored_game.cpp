// The game started on a store that holds anything: each input sets some of the keys that the game writes, to
// an integer, a float or a text such as a date or a list, and the game then starts and runs a few seconds of
// its menu. It must take what it finds without a fault.

#include "engine/content/Content.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "game/GameClasses.h"
#include "support/FuzzApp.h"

using namespace Engine;

namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int Frames = 90;

AppOptions Options(const TemporaryFolder& data) {
    return {.contentFolders = {Folders::Content(), Folders::Assets()},
            .dataFolder = data.Path(),
            .seed = 1,
            .registerClasses = Game::RegisterAllClasses};
}

void Play(const TemporaryFolder& data) {
    App app(Options(data));
    app.LoadScene("game");
    for (int frame = 0; frame < Frames; ++frame) {
        app.Frame(FrameSeconds);
    }
}

/// The keys that a fresh game writes as it starts, by which the inputs name them.
const std::vector<std::string>& Keys() {
    static const auto* keys = [] {
        const TemporaryFolder data;
        Play(data);
        const Preferences stored(data.Path());
        auto* found = new std::vector<std::string>;
        for (const auto& [key, value] : stored.All()) {
            found->push_back(key);
        }
        return found;
    }();
    return *keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Quiet();
    const std::vector<std::string>& keys = Keys();
    const TemporaryFolder folder;
    {
        Preferences stored(folder.Path());
        Fuzzing::Bytes bytes(data, size);
        while (!bytes.Empty()) {
            const std::string& key = keys[bytes.Byte() % keys.size()];
            switch (bytes.Byte() % 3) {
            case 0: stored.SetInt(key, bytes.Int()); break;
            case 1: stored.SetFloat(key, bytes.Float()); break;
            default: stored.SetString(key, bytes.Text()); break;
            }
        }
    }
    Faults::Reset();
    Play(folder);
    Fuzzing::Require(Faults::Count() == 0);
    return 0;
}
