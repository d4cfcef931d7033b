#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A failure of the preferences' file, with SQLite's code for it.
struct StoreError : std::runtime_error {
    StoreError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// As opposed to a disk that is full or cannot be written.
    [[nodiscard]] bool IsDamage() const;

    int code;
};

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder cannot be made or another copy holds it, and StoreError
    /// when the folder cannot be written and holds no lock yet.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file;
};

/// The SQLite file. Every operation throws StoreError.
class Preferences::Store {
public:
    /// Throws std::runtime_error when the folder cannot be made or another copy of the game uses it.
    explicit Store(const std::filesystem::path& folder);

    /// Opens it for writing, and reads it.
    Values Open();
    /// What can be read without writing anything, for a disk that is full or read-only; nothing when even
    /// that fails. It stays closed.
    Values ReadOnly();
    /// Renames the file and its log to a name that is free, which it answers.
    std::string SetAside();
    [[nodiscard]] bool IsOpen() const { return database != nullptr; }
    /// What the reads since the last call found unreadable, a line each for the log. The store logs
    /// nothing itself, as it is written from a thread of its own.
    [[nodiscard]] std::vector<std::string> TakeUnreadable() { return std::exchange(unreadable, {}); }
    /// Into the open file; a failure closes it.
    void Write(const std::vector<Change>& changes);
    void WaitForDisk();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// The characters that would end a file name in a URI, escaped.
    static std::string UriPath(const std::string& path);

    void Connect(const std::string& name, int flags);
    /// What the file holds, opened read-only in that way (a URI parameter); none when it cannot be read.
    std::optional<Values> ReadOnlyFrom(const std::string& path, const char* how);
    Values OpenAndRead();

    void Require(int result) const;
    void Execute(const char* sql) const;
    [[nodiscard]] Statement Prepare(const char* sql) const;
    bool Step(const Statement& statement) const;
    static std::string TextAt(const Statement& row, int column);
    /// None for a number beyond its type's range.
    static std::optional<Value> ValueAt(const Statement& row, int column);

    [[nodiscard]] Values ReadAll();
    void WriteOne(const std::string& key, const Value* value) const;

    std::filesystem::path folder;
    std::optional<FolderLock> lock;
    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::vector<std::string> unreadable;
};

} // namespace Engine
