// The JSON of commands: the creation records that a command carries, as another machine might send them, and
// as this one writes them from any values. What is written must read back as the same record.

#include "engine/core/Json.h"
#include "support/FuzzApp.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"

using namespace Warloom;

namespace {

/// A record that was read writes a text that reads back as itself.
template <class Record> void ReadBack(std::string_view text) {
    const std::optional<Record> record = Record::FromJson(text);
    if (!record) {
        return;
    }
    const std::string written = record->ToJson();
    const std::optional<Record> again = Record::FromJson(written);
    Fuzzing::Require(again && again->ToJson() == written);
}

void Fill(InitEntityParameters& record, Fuzzing::Bytes& bytes) {
    const std::uint8_t flags = bytes.Byte();
    record.enforceKey = (flags & 1) != 0;
    record.free = (flags & 2) != 0;
    record.setInitialHealth = (flags & 4) != 0;
    record.playerCommand = (flags & 8) != 0;
    record.key = bytes.Int();
    record.factionID = bytes.Int();
    record.initialHealth = bytes.Int();
}

Vector3 Position(Fuzzing::Bytes& bytes) {
    const float x = bytes.Float();
    const float y = bytes.Float();
    return {x, y, bytes.Float()};
}

/// Whatever values a record holds, what is written of it can be read.
void WriteAny(Fuzzing::Bytes bytes) {
    InitUnitParametersInput unit;
    Fill(unit, bytes);
    unit.giveInitResources = (bytes.Byte() & 1) != 0;
    unit.rallypointEntityKey = bytes.Int();
    unit.creatorEntityKey = bytes.Int();
    unit.useGotoPosition = (bytes.Byte() & 1) != 0;
    unit.gotoPosition = Position(bytes);
    unit.isSquad = (bytes.Byte() & 1) != 0;
    unit.squadCount = bytes.Int();
    unit.creatorEntityComponentCode = bytes.Text();
    Fuzzing::Require(InitUnitParametersInput::FromJson(unit.ToJson()).has_value());

    InitBuildingParametersInput building;
    Fill(building, bytes);
    building.buildingCenterKey = bytes.Int();
    building.isBuilt = (bytes.Byte() & 1) != 0;
    building.placedData = {(bytes.Byte() & 1) != 0, Position(bytes)};
    Fuzzing::Require(InitBuildingParametersInput::FromJson(building.ToJson()).has_value());

    InitResourceParametersInput resource;
    Fill(resource, bytes);
    Fuzzing::Require(InitResourceParametersInput::FromJson(resource.ToJson()).has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Engine::Json> json = Engine::Json::Parse(text)) {
        const std::optional<Engine::Json> again = Engine::Json::Parse(json->Dump());
        Fuzzing::Require(again && again->Dump() == json->Dump());
    }
    ReadBack<InitUnitParametersInput>(text);
    ReadBack<InitBuildingParametersInput>(text);
    ReadBack<InitResourceParametersInput>(text);
    WriteAny(Fuzzing::Bytes(data, size));
    return 0;
}
