/*
 * Checks that preferences outlive restarts, killed processes, damaged files, missing permissions
 * and a full disk. The usual path is to set values, hinder the file, let frames pass so that the
 * writer fails and retries, lift the hindrance and read the stored result through a fresh
 * Preferences. A second Preferences on a folder in use is refused, so a test first lets go of the
 * old one or reads a copy of the folder. The file size limit and the signal handler belong to the
 * whole process, so tests that change them put them back.
 */
#include "engine/platform/Preferences.h"
#include "engine/core/Random.h"
#include "support/AppTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public Testing::AppTest {
protected:
    [[nodiscard]] std::string StoreFile() const { return options.dataFolder + "/preferences.sqlite"; }
    // Reads the file as raw bytes; one that cannot be opened gives an empty string.
    static std::string Bytes(const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Runs `test` in a child process as an ordinary user, since permissions do not hold the superuser back.
    void AsOrdinaryUser(const std::function<void()>& test) {
        fs::create_directories(options.dataFolder);
        const pid_t child = fork();
        if (child == 0) {
            constexpr uid_t Nobody = 65534;
            if (geteuid() == 0) {
                // The files are handed over while the child is still the superuser, since
                // afterwards it could no longer change their owner.
                for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
                    (void)lchown(entry.path().c_str(), Nobody, Nobody);
                }
                (void)chown(folder.Path().c_str(), Nobody, Nobody);
                // The group goes first: once the user is changed, the process has no right left to
                // change its group.
                if (setgid(Nobody) != 0 || setuid(Nobody) != 0) {
                    _exit(2);
                }
            }
            test();
            // Leaves without running the destructors and exit handlers copied from the parent.
            // Failures noted in the child do not reach the parent's test, so the exit code carries
            // them.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are above";
    }

    /// Writes past the preferences, as another program could.
    void WriteRaw(const std::string& sql) const {
        // Uses a connection of its own, so callers let their Preferences go before they write this
        // way.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
};

constexpr std::string_view CannotSave =
    "Your progress cannot be saved right now: the storage is full or cannot be written.";

/// Commits that many frames, each waiting for the writer as a slow frame would, so that the retries come
/// when they would in a game.
void CommitFor(Preferences& preferences, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        preferences.WaitForWrites();
    }
}

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    // The length is given because the text holds a null byte: 30 characters, the null and an x
    // make 32. Without it the string would end at the null.
    const std::string awkward("'); DROP TABLE preferences; --\0x", 32);
    GetApp();
    Preferences::Current().SetInt("COUNT", -7);
    Preferences::Current().SetFloat("RATIO", 2);
    Preferences::Current().SetString(awkward, awkward);
    Preferences::Current().SetString("GONE", "");
    // Puts a frame between setting GONE and deleting it, so the deletion has to undo an earlier
    // frame's value and not just cancel a change of its own frame.
    Step();
    Preferences::Current().Delete("GONE");
    Restart();

    const Preferences& read = Preferences::Current();
    EXPECT_TRUE(read.GetInt("COUNT") == -7 && read.GetFloat("RATIO") == 2 &&
                read.GetString(awkward) == awkward);
    // A value read as another type gives the default: the float 2 is not taken for the integer 2,
    // nor the integer -7 for a text.
    EXPECT_TRUE(read.GetInt("RATIO", 5) == 5 && read.GetString("COUNT", "none") == "none" &&
                !read.Has("GONE"));
    EXPECT_THROW(Preferences{options.dataFolder}, std::runtime_error) << "A second copy must be refused";
}

/// Moves one coin from one key to the other in every frame, in two different hooks, and notes the frame's
/// count in one of two keys by turns, so that a frame stored before the one ahead of it would show.
struct Payer final : Component {
    static void Add(const char* key, int amount) {
        Preferences::Current().SetInt(key, Preferences::Current().GetInt(key) + amount);
    }
    void OnFrame() override { Add("WALLET", -1); }
    // WALLET is already one lower here, so the two add up to 0 again only when this hook has run.
    // With SHOP at 7, ODD becomes 7 while EVEN still holds 6 from the frame before.
    void OnLateFrame() override {
        Add("SHOP", 1);
        const int paid = Preferences::Current().GetInt("SHOP");
        Preferences::Current().SetInt(paid % 2 != 0 ? "ODD" : "EVEN", paid);
    }
};

TEST_F(PreferencesTest, AKilledProcessNeverLeavesHalfAPayment) {
    // The fixed seed gives the same series of delays in each run.
    Random::Stream random(3);
    int paid = 0;
    for (int round = 0; round < 25; ++round) {
        // The pipe tells the parent that the child has stored its first frame: the child closes
        // its writing end then, and the parent's read ends.
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The app starts after the fork, since a fork carries over just the calling thread and
            // any other would be missing in the child.
            GetApp();
            CreateObject("Payer").AddComponent<Payer>();
            Step();
            Preferences::Current().WaitForWrites();
            close(running[1]);
            // Far more frames than the parent's delay of at most 20 ms leaves time for, so the
            // kill lands somewhere in the middle of them.
            Step(1'000'000);
            _exit(1);
        }
        // The parent's own copy of the writing end must go too, or the read below would never see
        // the end of the pipe.
        close(running[1]);
        char none = 0;
        ASSERT_EQ(read(running[0], &none, 1), 0);
        close(running[0]);
        usleep(static_cast<useconds_t>(random.Range(0, 20'000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, as the store is opened next and must no longer be
        // in use.
        waitpid(child, nullptr, 0);

        Preferences stored(options.dataFolder);
        ASSERT_EQ(stored.TakeNotice(), "");
        ASSERT_EQ(stored.GetInt("WALLET") + stored.GetInt("SHOP"), 0);
        // The store carries over from round to round, and at least one frame was stored before the
        // kill, so the count has to grow.
        ASSERT_GT(stored.GetInt("SHOP"), paid);
        // Given a list, minmax returns copies; given two arguments, it would return references to
        // temporaries that are gone after this line.
        const auto [older, newer] = std::minmax({stored.GetInt("ODD"), stored.GetInt("EVEN")});
        // A SHOP of 7 needs 7 and 6 here; 7 and 4 would mean that a frame was skipped. After a
        // single frame it is 1 and the default 0.
        ASSERT_TRUE(newer == stored.GetInt("SHOP") && older == newer - 1) << older << " " << newer;
        paid = stored.GetInt("SHOP");
    }
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    // Overwritten with text, cut in half, cut to 50 bytes, which is less than SQLite's header of
    // 100, and emptied.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(StoreFile()) << std::string(5000, 'x'); },
        [&] { fs::resize_file(StoreFile(), fs::file_size(StoreFile()) / 2); },
        [&] { fs::resize_file(StoreFile(), 50); },
        [&] { fs::resize_file(StoreFile(), 0); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        // The temporary is destroyed at the end of the line, so the file is closed before it is
        // damaged. The long text makes it large enough for half of it to matter.
        Preferences(options.dataFolder).SetString("LONG", std::string(20'000, 'a'));
        damage();
        // Read before the next start, which moves the file away.
        const std::string damaged = Bytes(StoreFile());

        Preferences fresh(options.dataFolder);
        EXPECT_FALSE(fresh.Has("LONG") || fresh.TakeNotice().empty());
        // The number goes up with each damage, from 1 to 4, so a store set aside earlier must not
        // be overwritten.
        EXPECT_EQ(Bytes(Format("{0}.damaged-{1}", StoreFile(), ++number)), damaged);
    }
    Restart();
    Step();
}

TEST_F(PreferencesTest, NumbersBeyondTheirTypeAreTakenAsDamagedNeverAsWrapped) {
    struct Case {
        const char* key;
        const char* stored;
        std::optional<int> read; ///< None: the reader's default.
    };
    const Case cases[] = {
        {"CURRENCY_Gem", "4294967303", std::nullopt},  // Would wrap to 7.
        {"CURRENCY_Coin", "2147483648", std::nullopt}, // Would wrap to the lowest integer.
        {"CURRENCY_Energy", "2147483647", 2147483647},
        {"BATTLE_LEVEL", "-2147483648", -2147483648},
        {"PLAYER_LEVEL", "-2147483649", std::nullopt},
        {"GEMS_IAP_ID", "-9223372036854775808", std::nullopt},
        {"OFFER_RATE", "9223372036854775807", std::nullopt},
    };
    // Creates the file and the table that the raw writes below need.
    Preferences(options.dataFolder).SetInt("LEVEL", 1);
    // The cases sit on both sides of the integer's limits: 2147483647 must be read as it is, and
    // 2147483648, one more, must give the default. 4294967303 is 2^32 + 7, hence the 7 it would
    // wrap to.
    for (const Case& stored : cases) {
        WriteRaw(Format("REPLACE INTO preferences VALUES ('{0}', {1})", stored.key, stored.stored));
    }
    // A valid double, but far beyond the range of a float, so the reader's default of 2 is
    // expected below.
    WriteRaw("REPLACE INTO preferences VALUES ('RATIO', 1e300)");
    GetApp();
    const Preferences& read = Preferences::Current();
    for (const Case& stored : cases) {
        SCOPED_TRACE(stored.key);
        EXPECT_EQ(read.GetInt(stored.key, -5), stored.read.value_or(-5));
        // The count of log lines is compared with a truth value: one line for a number out of
        // range, none for one that fits.
        EXPECT_EQ(Logged(Format("'{0}' ({1}) is out of range", stored.key, stored.stored)), !stored.read);
    }
    EXPECT_EQ(read.GetFloat("RATIO", 2), 2);
    EXPECT_EQ(read.GetInt("LEVEL"), 1);
}

TEST_F(PreferencesTest, AFileThatCouldOnlyBeReadAtTheStartIsWrittenOnceItCanBe) {
    // Once with the file itself read-only, then with all the folder and the log that a crash left, with its
    // index and without it (which SQLite cannot make in a read-only folder, and then reads the file alone).
    enum class Case { readOnlyFile, afterACrash, afterACrashWithoutIndex };
    for (const Case which : {Case::readOnlyFile, Case::afterACrash, Case::afterACrashWithoutIndex}) {
        const bool afterACrash = which != Case::readOnlyFile;
        const std::string name = Format("case {0}", static_cast<int>(which));
        SCOPED_TRACE(name);
        // Starts each case from an empty place, so no log or index is left over from the case
        // before.
        fs::remove_all(options.dataFolder);
        Preferences(options.dataFolder).SetInt("LEVEL", 4);
        AsOrdinaryUser([&] {
            std::vector<fs::path> locked{StoreFile()};
            if (afterACrash) {
                // Killed with a write in the log, which the next start must read and not lose.
                if (const pid_t child = fork(); child == 0) {
                    Preferences crashing(options.dataFolder);
                    crashing.SetInt("STARS", 9);
                    crashing.WaitForWrites();
                    // Skips the destructor, so the log stays behind as it would after a kill.
                    _exit(0);
                }
                wait(nullptr);
                ASSERT_TRUE(fs::exists(StoreFile() + "-wal"));
                if (which == Case::afterACrashWithoutIndex) {
                    fs::remove(StoreFile() + "-shm");
                }
                // The folder is locked as well, which keeps SQLite from creating or removing files
                // in it.
                locked = {options.dataFolder, StoreFile() + "-wal", StoreFile() + "-shm", StoreFile()};
            }
            const auto writable = [&](fs::perm_options change) {
                for (const fs::path& path : locked) {
                    // The index is absent in the last case, and changing the rights of a missing
                    // file would throw.
                    if (fs::exists(path)) {
                        fs::permissions(path, fs::perms::owner_write, change);
                    }
                }
            };
            writable(fs::perm_options::remove);
            std::optional<Preferences> preferences(options.dataFolder);
            EXPECT_EQ(preferences->TakeNotice(), CannotSave);
            EXPECT_EQ(preferences->GetInt("LEVEL"), 4);
            // The 9 exists in the log alone, so reading it shows that the log was taken into
            // account; without a crash the key is absent and gives 0.
            EXPECT_EQ(preferences->GetInt("STARS"), afterACrash ? 9 : 0);
            preferences->SetInt("GEMS", 100); // Bought while nothing can be stored.
            CommitFor(*preferences, 100);

            // What was made read-only becomes writable again, and nothing else: the index of the log that
            // SQLite made meanwhile keeps the rights that the file had then.
            writable(fs::perm_options::add);
            CommitFor(*preferences, 100);
            preferences->SetInt("COINS", 500); // And after.
            preferences->WaitForWrites();
            const std::string copy = folder / name;
            // Copied while the preferences are still open, so values that are stored only when
            // they are closed would be missing from the copy.
            fs::copy(options.dataFolder, copy);
            preferences.reset();
            const Preferences reopened(copy);
            // 100 + 500 + 4: what was bought while locked, what came after, and what was there
            // before. Losing one of them lowers the sum.
            EXPECT_EQ(reopened.GetInt("GEMS") + reopened.GetInt("COINS") + reopened.GetInt("LEVEL"), 604);
        });
    }
}

TEST_F(PreferencesTest, ADamagedStoreThatCannotBeSetAsideStartsAfreshInMemory) {
    Preferences(options.dataFolder).SetString("LONG", std::string(20'000, 'a'));
    fs::resize_file(StoreFile(), fs::file_size(StoreFile()) / 2);
    const std::string damaged = Bytes(StoreFile());
    AsOrdinaryUser([&] {
        // Renaming a file needs the right to write in its folder, so without it the damaged store
        // cannot be moved aside.
        fs::permissions(options.dataFolder, fs::perms::owner_write, fs::perm_options::remove);
        std::optional<Preferences> preferences(options.dataFolder);
        EXPECT_EQ(preferences->TakeNotice(), CannotSave);
        EXPECT_FALSE(preferences->Has("LONG"));
        preferences->SetInt("GEMS", 100);
        CommitFor(*preferences, 100);
        // Compared inside EXPECT_TRUE, so a failure does not print thousands of raw bytes.
        EXPECT_TRUE(Bytes(StoreFile()) == damaged) << "the damaged file is kept as it is";

        fs::permissions(options.dataFolder, fs::perms::owner_write, fs::perm_options::add);
        CommitFor(*preferences, 100);
        // Closed before the store is opened again, since a second copy would be refused.
        preferences.reset();
        EXPECT_TRUE(Bytes(StoreFile() + ".damaged-1") == damaged) << "the damaged file is set aside";
        Preferences reopened(options.dataFolder);
        EXPECT_EQ(reopened.TakeNotice(), "");
        EXPECT_EQ(reopened.GetInt("GEMS"), 100);
    });
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    std::optional<Preferences> preferences(options.dataFolder);
    preferences->SetInt("GEMS", 1);
    // Stores GEMS while writing still works, so the later 5 has to replace a value that is already
    // in the file.
    CommitFor(*preferences, 1);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // A soft limit of 0 bytes stands in for a full disk. The hard limit stays as it was, since an
    // ordinary process could not raise it again.
    const rlimit full{0, normal.rlim_max};
    // Writing past the limit sends this signal, which ends the process by default. Ignored, it
    // leaves the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    preferences->SetInt("LEVEL", 2);
    preferences->SetInt("STARS", 1);
    CommitFor(*preferences, 200);
    // Newer than what failed, which the retries must not write over.
    preferences->SetInt("LEVEL", 3);
    preferences->Delete("STARS");
    preferences->SetInt("GEMS", 5);
    CommitFor(*preferences, 200);
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    // The failure lasts through 400 frames of retries and must still be logged a single time.
    EXPECT_EQ(Logged("cannot be saved"), 1);
    EXPECT_NE(preferences->TakeNotice(), "");

    CommitFor(*preferences, 200);
    fs::copy(options.dataFolder, folder / "as it is now");
    const Preferences copy(folder / "as it is now");
    // LEVEL is 3 and not the failed 2, STARS stays deleted although setting it had failed, and
    // GEMS is 5 and not the stored 1.
    EXPECT_TRUE(copy.GetInt("LEVEL") == 3 && !copy.Has("STARS") && copy.GetInt("GEMS") == 5);
}

TEST_F(PreferencesTest, WhatCannotBeReadIsToldOnceAndOnTheGamesThread) {
    Preferences(options.dataFolder).SetInt("LEVEL", 1);
    WriteRaw("REPLACE INTO preferences VALUES ('CURRENCY_Gem', 4294967303)");
    std::mutex guard;
    std::vector<std::pair<std::thread::id, std::string>> lines;
    // Lines may come from more than one thread, so the list is guarded, and each line is kept with
    // the thread that logged it.
    Log::SetSink([&](LogLevel, std::string_view text) {
        const std::lock_guard lock(guard);
        lines.emplace_back(std::this_thread::get_id(), text);
    });
    {
        // The block ends the preferences before the lines are examined, so whatever is logged
        // while they close is counted too.
        Preferences preferences(options.dataFolder);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit full{0, normal.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        preferences.SetInt("LEVEL", 2);
        CommitFor(preferences, 100); // A failed write closes the file, and a try opens and reads it again.
        setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, handler);
        CommitFor(preferences, 100);
        EXPECT_EQ(preferences.GetInt("LEVEL"), 2);
    }
    const std::lock_guard lock(guard);
    // The bad number is met at the start and again when a retry reopens the file, yet one line is
    // allowed.
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const auto& line) { return line.second.find("out of range") != std::string::npos; }),
        1);
    EXPECT_TRUE(std::ranges::all_of(
        lines, [](const auto& line) { return line.first == std::this_thread::get_id(); }));
    EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
        return line.second.find("cannot be saved") != std::string::npos;
    })) << "the write must have failed for the test to hold";
}

TEST_F(PreferencesTest, AStartOnAFullDiskPlaysOnAndSavesOnceThereIsRoom) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{0, normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The limit is already in force here, so even creating the store fails and the values live in
    // memory.
    std::optional<Preferences> preferences(options.dataFolder);
    preferences->SetInt("LEVEL", 3);
    CommitFor(*preferences, 100);
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(preferences->TakeNotice(),
              "Your progress cannot be saved right now: the storage is full or cannot be written.");
    EXPECT_EQ(preferences->GetInt("LEVEL"), 3);

    // No frame passes between this and the closing, so the destructor itself has to store the
    // value.
    preferences->SetInt("STARS", 5);
    preferences.reset();
    Preferences reopened(options.dataFolder);
    EXPECT_EQ(reopened.TakeNotice(), "") << "what the full disk left must not count as damage";
    // 3 from the time of the full disk and 5 from after it.
    EXPECT_EQ(reopened.GetInt("LEVEL") + reopened.GetInt("STARS"), 8);
}

} // namespace
} // namespace Engine
