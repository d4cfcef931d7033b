#pragma once

#include "engine/core/Log.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// The player's stored state: integers, floats and texts by key, in an SQLite file in the data folder.
///
/// Reads come from memory. The changes of one frame are handed whole to a thread of the preferences' own,
/// which stores them in order, each frame's in one transaction with it or with the frames handed after it, so
/// a payment and what it buys are stored together or not at all, and no frame before an earlier one. Only
/// that thread touches the file once the constructor is done (in a forked child, the child's own). A key that
/// holds another type reads as the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    [[nodiscard]] static Preferences& Current();

    /// Throws std::runtime_error when the folder cannot be made or another copy of the game uses it. A
    /// damaged store is set aside and an empty one begun. On a full or read-only disk it holds what can be
    /// read (nothing of a damaged store), and Commit keeps trying to store.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] const Values& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Hands what changed since the last commit to be stored, and returns at once. The app calls it at the
    /// end of every frame; after a failure the changes are kept and tried again now and then.
    void Commit();
    /// Commits, and waits until all that was handed is stored and on the disk, or has failed. The app calls
    /// it at pause and quit.
    void Flush();
    /// Commits, and waits until all that was handed is stored (it outlives the process, though not yet a
    /// power cut) or has failed and waits to be tried again. A process that forks calls it first, so that
    /// the child, which writes for itself, finds the writer at rest and the store between transactions.
    void WaitForWrites();

    /// What the player should be told (a damaged store, a write that failed), once; else an empty text.
    [[nodiscard]] std::string TakeNotice();

private:
    class Store;
    /// A key's new value, or none for a key deleted.
    using Change = std::pair<std::string, std::optional<Value>>;

    void Set(std::string_view key, Value value);
    void SetDamageAside(const std::string& damage);
    void CannotBegin(const std::string& damage, const std::exception& error);
    /// Until a write goes through, the player is told, and writes are tried again now and then.
    void StartFailing();

    [[nodiscard]] bool WriteDue() const;
    [[nodiscard]] bool Forked() const;
    /// Wakes the writer when it has work; in a forked child, which has no writer, does the work.
    void WakeWriter(std::unique_lock<std::mutex>& lock);
    /// The writer thread's loop.
    void WriteHanded();
    /// Takes what is handed and stores it, with the lock held but while writing.
    void WriteRound(std::unique_lock<std::mutex>& lock);
    /// The error, or none when `changes` are stored.
    std::optional<std::string> TryWrite(std::vector<Change>& changes);
    /// Opens the store for writing again after a failure, and sets aside a damaged one.
    void Reopen(std::vector<Change>& changes);
    void Note(LogLevel level, std::string line);
    /// Writes the lines that the writer left, on the caller's thread.
    void PassOnLines(std::unique_lock<std::mutex>& lock);

    // The caller's.
    Values values;
    std::set<std::string, std::less<>> changedKeys;

    // The writer's, once it runs.
    std::unique_ptr<Store> store;
    Values stored;                 ///< What the store holds once the changes taken are written.
    std::vector<Change> unwritten; ///< Taken and not yet stored, oldest first; it takes turns with `handed`.
    bool damagedInPlace = false;   ///< The damaged file could not be set aside yet.

    // Both, under the mutex.
    std::mutex mutex;
    /// The writer waits on it for work.
    std::unique_ptr<std::condition_variable> wake = std::make_unique<std::condition_variable>();
    std::condition_variable settled; ///< The caller waits on it for the writer.
    std::vector<Change> handed;      ///< In the order of the commits, not yet taken by the writer.
    std::vector<std::pair<LogLevel, std::string>> lines;
    std::string notice;
    int commitsUntilRetry = 0;
    int flushesAsked = 0;
    int flushesDone = 0;
    bool failing = false;
    bool retryDue = false;
    bool writing = false;
    bool stopping = false;

    int writerProcess = 0;
    std::unique_ptr<std::thread> writer;
};

} // namespace Engine
