#include "engine/platform/Preferences.h"
#include "engine/core/Random.h"
#include "support/AppTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public Testing::AppTest {
protected:
    [[nodiscard]] std::string StoreFile() const { return options.dataFolder + "/preferences.sqlite"; }
    static std::string Bytes(const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    const std::string awkward("'); DROP TABLE preferences; --\0x", 32);
    GetApp();
    Preferences::Current().SetInt("COUNT", -7);
    Preferences::Current().SetFloat("RATIO", 2);
    Preferences::Current().SetString(awkward, awkward);
    Preferences::Current().SetString("GONE", "");
    Step();
    Preferences::Current().Delete("GONE");
    Restart();

    const Preferences& read = Preferences::Current();
    EXPECT_TRUE(read.GetInt("COUNT") == -7 && read.GetFloat("RATIO") == 2 &&
                read.GetString(awkward) == awkward);
    EXPECT_TRUE(read.GetInt("RATIO", 5) == 5 && read.GetString("COUNT", "none") == "none" &&
                !read.Has("GONE"));
    EXPECT_THROW(Preferences{options.dataFolder}, std::runtime_error) << "A second copy must be refused";
}

/// Moves one coin from one key to the other in every frame, in two different hooks.
struct Payer final : Component {
    static void Add(const char* key, int amount) {
        Preferences::Current().SetInt(key, Preferences::Current().GetInt(key) + amount);
    }
    void OnFrame() override { Add("WALLET", -1); }
    void OnLateFrame() override { Add("SHOP", 1); }
};

TEST_F(PreferencesTest, AKilledProcessNeverLeavesHalfAPayment) {
    Random::Stream random(3);
    int paid = 0;
    for (int round = 0; round < 25; ++round) {
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t child = fork();
        if (child == 0) {
            GetApp();
            CreateObject("Payer").AddComponent<Payer>();
            Step();
            close(running[1]);
            Step(1'000'000);
            _exit(1);
        }
        close(running[1]);
        char none = 0;
        ASSERT_EQ(read(running[0], &none, 1), 0);
        close(running[0]);
        usleep(static_cast<useconds_t>(random.Range(0, 20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences stored(options.dataFolder);
        ASSERT_EQ(stored.TakeNotice(), "");
        ASSERT_EQ(stored.GetInt("WALLET") + stored.GetInt("SHOP"), 0);
        ASSERT_GT(stored.GetInt("SHOP"), paid);
        paid = stored.GetInt("SHOP");
    }
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    const std::function<void()> damages[] = {
        [&] { std::ofstream(StoreFile()) << std::string(5000, 'x'); },
        [&] { fs::resize_file(StoreFile(), fs::file_size(StoreFile()) / 2); },
        [&] { fs::resize_file(StoreFile(), 50); },
        [&] { fs::resize_file(StoreFile(), 0); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        Preferences(options.dataFolder).SetString("LONG", std::string(20'000, 'a'));
        damage();
        const std::string damaged = Bytes(StoreFile());

        Preferences fresh(options.dataFolder);
        EXPECT_FALSE(fresh.Has("LONG") || fresh.TakeNotice().empty());
        EXPECT_EQ(Bytes(Format("{0}.damaged-{1}", StoreFile(), ++number)), damaged);
    }
    Restart();
    Step();
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    std::optional<Preferences> preferences(options.dataFolder);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{0, normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto commitOften = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            preferences->Commit();
        }
    };

    setrlimit(RLIMIT_FSIZE, &full);
    preferences->SetInt("LEVEL", 2);
    commitOften();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(Logged("cannot be saved"), 1);
    EXPECT_NE(preferences->TakeNotice(), "");

    commitOften();
    fs::copy(options.dataFolder, folder / "as it is now");
    EXPECT_EQ(Preferences(folder / "as it is now").GetInt("LEVEL"), 2);
}

TEST_F(PreferencesTest, AStartOnAFullDiskPlaysOnAndSavesOnceThereIsRoom) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{0, normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    std::optional<Preferences> preferences(options.dataFolder);
    preferences->SetInt("LEVEL", 3);
    for (int frame = 0; frame < 100; ++frame) {
        preferences->Commit();
    }
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(preferences->TakeNotice(),
              "Your progress cannot be saved right now: the storage is full or cannot be written.");
    EXPECT_EQ(preferences->GetInt("LEVEL"), 3);

    preferences->SetInt("STARS", 5);
    preferences.reset();
    Preferences reopened(options.dataFolder);
    EXPECT_EQ(reopened.TakeNotice(), "") << "what the full disk left must not count as damage";
    EXPECT_EQ(reopened.GetInt("LEVEL") + reopened.GetInt("STARS"), 8);
}

} // namespace
} // namespace Engine
