// Commands as another machine might send them, launched into a running skirmish: every mode, any entity key,
// any numbers, codes and creation records. What does not fit must be refused, and nothing may fault.

#include "support/FuzzApp.h"
#include "warloom/match/contracts/CommandInput.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Shortcuts.h"

using namespace Warloom;

namespace {

constexpr double FrameSeconds = 1.0 / 30;
/// A fresh match now and then, before this one is won or lost; a new match for each input would be too slow.
constexpr int InputsForEachMatch = 32;
constexpr std::size_t MostCommands = 16;

InputMode Mode(Fuzzing::Bytes& bytes) {
    return static_cast<InputMode>(bytes.Byte() % (static_cast<int>(InputMode::custom) + 2));
}

/// Mostly the key of an entity that the match holds; now and then any number.
int Key(Fuzzing::Bytes& bytes) {
    const std::uint8_t byte = bytes.Byte();
    return byte < 0xF0 ? byte % 48 - 1 : bytes.Int();
}

Vector3 Position(Fuzzing::Bytes& bytes) {
    const std::uint8_t kind = bytes.Byte();
    if (kind < 0xC0) {
        // On the map, where most commands point.
        return {static_cast<float>(bytes.Byte()) - 128, 0, static_cast<float>(bytes.Byte()) - 128};
    }
    const float x = bytes.Float();
    const float y = bytes.Float();
    return {x, y, bytes.Float()};
}

CommandInput Decode(Fuzzing::Bytes& bytes) {
    CommandInput input;
    input.sourceMode = Mode(bytes);
    input.targetMode = Mode(bytes);
    const std::uint8_t flags = bytes.Byte();
    input.isSourceTemplate = (flags & 1) != 0;
    input.playerCommand = (flags & 2) != 0;
    input.sourceID = Key(bytes);
    input.targetID = Key(bytes);
    input.sourcePosition = Position(bytes);
    input.targetPosition = Position(bytes);
    input.opPosition = Position(bytes);
    input.intValues = {(flags & 4) != 0 ? bytes.Int() : bytes.Byte(),
                       (flags & 8) != 0 ? bytes.Int() : bytes.Byte()};
    input.floatValue = (flags & 16) != 0 ? bytes.Float() : static_cast<float>(bytes.Byte()) / 16;
    input.code = bytes.Text();
    input.opCode = bytes.Text();
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int inputs = 0;
    Engine::App& app = Fuzzing::App();
    if (inputs++ % InputsForEachMatch == 0 || !WarloomHelper::InputMgr()) {
        app.LoadScene("skirmish_duel");
        for (int frame = 0; frame < 10; ++frame) {
            app.Frame(FrameSeconds);
        }
    }
    Fuzzing::Bytes bytes(data, size);
    std::vector<CommandInput> commands;
    while (!bytes.Empty() && commands.size() < MostCommands) {
        commands.push_back(Decode(bytes));
    }
    IInputManager* pipeline = WarloomHelper::InputMgr();
    Fuzzing::Require(pipeline != nullptr);
    for (const CommandInput& command : commands) {
        Engine::Faults::Guard([&] { pipeline->LaunchInput(command); }, [] { return "a command"; });
    }
    app.Frame(FrameSeconds);
    app.Frame(FrameSeconds);
    Fuzzing::Require(Engine::Faults::Count() == 0);
    return 0;
}
