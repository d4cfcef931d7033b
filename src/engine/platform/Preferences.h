#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Engine {

/// The player's stored state: integers, floats and texts by key, in an SQLite file in the data folder.
///
/// Reads come from memory. The writes of one frame are one transaction, so a payment and what it buys are
/// stored together or not at all. A key that holds another type reads as the fallback.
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

    /// Stores what changed since the last commit. The app calls it at the end of every frame; after a failure
    /// the changes are kept and tried again.
    void Commit();
    /// Commits, and waits until the disk has it. The app calls it at pause and quit.
    void Flush();

    /// What the player should be told (a damaged store, a write that failed), once; else an empty text.
    [[nodiscard]] std::string TakeNotice() { return std::exchange(notice, {}); }

private:
    class Store;

    void Set(std::string_view key, Value value);
    void SetDamageAside(const std::string& damage);
    void CannotBegin(const std::string& damage, const std::exception& error);
    void WriteFailed(const std::exception& error);
    /// Opens the store for writing again after a failure, and sets aside a damaged one.
    void Reopen();
    /// Until a write goes through, the player is told, and writes are tried again now and then.
    void StartFailing();

    std::unique_ptr<Store> store;
    Values values;
    std::set<std::string, std::less<>> changedKeys;
    std::string notice;
    int commitsUntilRetry = 0;
    bool failing = false;
    bool damagedInPlace = false; ///< The damaged file could not be set aside yet.
};

} // namespace Engine
