// Content files as YAML: a template, a scene or a data asset, with every base, parameter, component, field
// and reference that it names. Bad content must give mistakes, never a crash or a hang.

#include "engine/content/Content.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "support/FuzzApp.h"

#include <filesystem>

using namespace Engine;

namespace {

void BuildObjects(const ClassRegistry& classes, std::string_view name, ObjectBuilder::Purpose purpose) {
    // A library of its own, so that each input reads its file and the bases that it names afresh.
    const ContentFiles files(Fuzzing::App().Options().contentFolders);
    BlueprintLibrary blueprints(files, classes);
    try {
        ObjectBuilder builder(classes, blueprints.Get(name), purpose);
        const auto objects = builder.CreateObjects();
        builder.ReadFields();
    } catch (const ContentError&) {
        // Mistakes are the answer to bad content.
    }
}

/// Through the content's own loading, under a new name each time, since the content keeps what it loaded.
void LoadData(const std::string& yaml) {
    static int loaded = 0;
    const std::string name = Format("fuzz/Input{0}", ++loaded);
    const std::string path = Format("data/{0}.yaml", name);
    Fuzzing::Overlay().Write(path, yaml);
    try {
        (void)Engine::Content::Current().Load<DataAsset>(name);
    } catch (const ContentError&) {
    }
    std::filesystem::remove(Fuzzing::Overlay() / path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string yaml(reinterpret_cast<const char*>(data), size);
    Fuzzing::App();
    const ClassRegistry& classes = Engine::Content::Current().Classes();
    // The same text as each kind of file, so that seeds taken from any of them reach all three readers.
    Fuzzing::Overlay().Write("templates/fuzz/Input.yaml", yaml);
    Fuzzing::Overlay().Write("scenes/fuzz/Input.yaml", yaml);
    BuildObjects(classes, "fuzz/Input", ObjectBuilder::Purpose::check);
    BuildObjects(classes, "fuzz/Input", ObjectBuilder::Purpose::asTemplate);
    BuildObjects(classes, "scenes/fuzz/Input", ObjectBuilder::Purpose::scene);
    LoadData(yaml);
    return 0;
}
