/*
 * Assembles small glTF binaries in memory, writes them where the content loader looks, and checks
 * what the engine makes of them. Triangle() builds a well-formed file, and one text replacement in
 * its JSON turns it into a damaged one whose chunk lengths still agree. The other tests start
 * scenes from YAML and compare poses between scene objects and the model nodes they are linked to.
 */
#include "engine/render/MeshRenderer.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;
using Testing::Near;

using ModelTest = Testing::AppTest;

/// A glTF binary of one triangle, with one piece of its description replaced.
std::string Triangle(std::string_view from = "Tip", std::string_view to = "Tip") {
    // The replacement comes before any length is taken, so the headers describe the changed text.
    // The default arguments swap "Tip" for itself and leave the file as it is.
    std::string json = Replace(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "children": [1], "rotation": [0, 0.7071068, 0, 0.7071068]},
                  {"name": "Tip", "translation": [1, 0, 2]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})",
                               from, to);
    // A glTF chunk must end on a multiple of four bytes, and JSON is padded with spaces: 97 bytes
    // become (97 + 3) / 4 * 4 = 100.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::array<float, 9> corners{0, 0, 0, 0, 0, 4, 0, 2, 0};
    // Takes the low four bytes of the value, as the format's little-endian 32-bit fields need;
    // this relies on a little-endian machine.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The length is given with "BIN\0" because a plain literal would end at its zero byte and
    // leave the chunk's type one byte short.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof corners) +
                               std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(corners.data()), sizeof corners);
    // The total counts the 12-byte header too: the magic, the version and the total itself, four
    // bytes each.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST_F(ModelTest, TheFilesAxesAreMirrored) {
    Write("models/triangle.glb", Triangle());
    StartScene("children: {Model: {model: triangle.glb, children: {Tip: {node: Tip}}}}");
    // In the file's own axes the turn takes the tip to (2, 0, -1), and the triangle's long side to +x.
    EXPECT_TRUE(Near(Find("Model/Tip").Position(), {-2, 0, -1}));
    // Turned, the corners lie at (0, 0, 0), (4, 0, 0) and (0, 2, 0); with x mirrored they span -4
    // to 0 and 0 to 2, which gives this centre.
    EXPECT_TRUE(Near(Find<MeshRenderer>("Model").GetBounds().center, {-2, 1, 0}));
}

TEST_F(ModelTest, ADamagedFileGivesAnErrorThatNamesIt) {
    GetApp();
    const std::string picture = Content::Current().ReadFile("pictures/icons/coin.png").value();
    // In "overrun" six corners of 12 bytes need 72 of the 36 there are. In "huge" the count times
    // 12 is 2^64 + 8, which wraps to 8 in 64 bits and would seem to fit. In "cycle" the two nodes
    // are each other's children.
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.glb", ""},
        {"cut.glb", Triangle().substr(0, Triangle().size() - 20)},
        {"overrun.glb", Triangle(R"("count": 3)", R"("count": 6)")},
        {"huge.glb", Triangle(R"("count": 3)", R"("count": 1537228672809129302)")},
        {"cycle.glb", Triangle(R"("name")", R"("children": [0], "name")")},
        {"dangling.glb", Triangle(R"("mesh": 0)", R"("mesh": 5)")},
        {"corner.glb", Triangle(R"({"attributes")", R"({"material": 2, "attributes")")},
        {"outside.glb", Triangle(R"([{"byteLength")", R"([{"uri": "/etc/passwd", "byteLength")")},
        {"empty.png", ""},
        {"cut.png", picture.substr(0, picture.size() / 2)}};
    for (const auto& [name, bytes] : files) {
        const bool isModel = name.ends_with(".glb");
        Write((isModel ? "models/" : "pictures/") + name, bytes);
        try {
            // Both branches are cast to void so that the conditional has one type. An exception
            // other than ContentError isn't caught here and fails the test.
            isModel ? (void)Content::Current().Load<Model>(name)
                    : (void)Content::Current().Load<Texture>(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST_F(ModelTest, ObjectsRestAtFollowOrDriveNodes) {
    StartScene(R"(
        children:
          Turret:
            model: turret.glb
            children:
              Head: {node: Head, components: {ModelNode: {link: drives}}}
              Resting: {node: Muzzle}
              Following: {node: Muzzle, components: {ModelNode: {link: follows}}})");
    const Vector3 ahead = Find("Turret/Resting").Position();
    EXPECT_GT(ahead.z, 1);
    Find("Turret/Head").SetEulerAngles({0, 90, 0});
    Step();
    // A quarter turn about the up axis takes (x, y, z) to (z, y, -x). Resting sits on the same
    // node but keeps the pose it started with.
    EXPECT_TRUE(Near(Find("Turret/Following").Position(), {ahead.z, ahead.y, -ahead.x}));
    EXPECT_TRUE(Near(Find("Turret/Resting").Position(), ahead));

    Find("Turret/Head").SetActive(false);
    const auto& renderer = Find<MeshRenderer>("Turret");
    std::vector<NodePose> poses;
    renderer.PoseNodes(poses);
    // A hidden node is posed with a scale of zero, and this reaches Barrels although the object
    // that was switched off drives Head.
    EXPECT_EQ(poses.at(renderer.GetModel()->FindNode("Barrels")).scale, Vector3())
        << "Hidden with its parent";

    StartScene("children: {Turret: {model: turret.glb, children: {Tail: {node: Tail}}}}");
    // An unknown node name doesn't stop the scene from starting; it is counted as one fault and
    // logged with the model and the node.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Logged("turret.glb has no node 'Tail'"), 1);
}

} // namespace
