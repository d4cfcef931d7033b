// Every component that content may name is run somewhere: by the game's content or by a test.

#include "engine/content/Content.h"
#include "engine/platform/Folders.h"
#include "game/GameClasses.h"
#include "support/AppTest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The words of every file below `folder`, with those that stand before a colon (a YAML key) marked.
struct Words {
    std::set<std::string, std::less<>> all;
    std::set<std::string, std::less<>> keys;
};

Words WordsBelow(const fs::path& folder) {
    Words words;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::size_t at = 0; at < text.size();) {
            const auto isWordLetter = [&](std::size_t i) {
                return i < text.size() &&
                       (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
            };
            if (!isWordLetter(at)) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (isWordLetter(end)) {
                ++end;
            }
            std::string word = text.substr(at, end - at);
            if (end < text.size() && text[end] == ':' && (end + 1 == text.size() || text[end + 1] != ':')) {
                words.keys.insert(word);
            }
            words.all.insert(std::move(word));
            at = end;
        }
    }
    return words;
}

/// The classes that `words` names: by name anywhere, or by the short key that stands for one. A short key
/// such as `model:` may also be a field's name; the classes behind short keys are used everywhere anyway.
std::set<std::string, std::less<>> NamedIn(const Words& words, const Engine::ClassRegistry& classes) {
    std::set<std::string, std::less<>> named;
    for (const std::string& word : words.all) {
        if (classes.Find(word)) {
            named.insert(word);
        }
    }
    for (const std::string& key : words.keys) {
        if (const Engine::ClassRegistry::Shorthand* shorthand = classes.FindShorthand(key)) {
            named.insert(shorthand->className);
        }
    }
    return named;
}

class ComponentCoverageTest : public Testing::AppTest {
protected:
    void Register(Engine::ClassRegistry& classes) override { Game::RegisterAllClasses(classes); }
};

TEST_F(ComponentCoverageTest, EveryRegisteredComponentIsNamedByContentOrATest) {
    GetApp();
    const Engine::ClassRegistry& classes = Engine::Content::Current().Classes();
    // The build links the game's content folder into itself; the tests lie beside it in the source tree.
    const fs::path content = fs::canonical(Engine::Folders::Content());
    const fs::path tests = content.parent_path() / "tests";
    ASSERT_TRUE(fs::is_directory(tests)) << tests;

    std::set<std::string, std::less<>> named = NamedIn(WordsBelow(content), classes);
    named.merge(NamedIn(WordsBelow(tests), classes));

    std::vector<std::string> unnamed;
    for (const std::string& name : classes.Names()) {
        // Made once to ask, since a class need not describe its bases.
        const std::unique_ptr<Engine::Tracked> sample = classes.Find(name)->Create();
        if (dynamic_cast<const Engine::Component*>(sample.get()) && !named.contains(name)) {
            unnamed.push_back(name);
        }
    }
    std::ostringstream list;
    for (const std::string& name : unnamed) {
        list << ' ' << name;
    }
    EXPECT_TRUE(unnamed.empty()) << "No content and no test names these components:" << list.str();
}

} // namespace
