#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace Engine {

namespace {
namespace fs = std::filesystem;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

/// A full disk is not asked again in every frame.
constexpr int CommitsBetweenRetries = 60;
constexpr std::uintmax_t SmallestPage = 512; ///< Bytes.
constexpr const char* CannotSave =
    "Your progress cannot be saved right now: the storage is full or cannot be written.";

Preferences* current = nullptr;

struct StoreError : std::runtime_error {
    StoreError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// As opposed to a disk that is full or cannot be written.
    [[nodiscard]] bool IsDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder cannot be made or another copy holds it, and StoreError
    /// when the folder cannot be written and holds no lock yet.
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            throw std::runtime_error(
                Format("The data folder '{0}' cannot be written ({1}). Choose another with --data-dir.",
                       folder.string(), error.message()));
        }
        const fs::path path = folder / "lock";
        file = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (file < 0) {
            const int writing = errno;
            // A lock that is there already also keeps others out of a folder that is read-only now.
            file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0) {
                throw StoreError(SQLITE_CANTOPEN, std::strerror(writing));
            }
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            throw std::runtime_error(
                Format("Another copy of the game is using '{0}'. Close it, or pass another --data-dir.",
                       folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(file); }

private:
    int file;
};

template <class T> T ValueOr(const Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}
} // namespace

/// The SQLite file. Every operation throws StoreError.
class Preferences::Store {
public:
    /// Throws std::runtime_error when the folder cannot be made or another copy of the game uses it.
    explicit Store(const fs::path& folder) : folder(folder), file(folder / "preferences.sqlite") {
        try {
            lock.emplace(folder);
        } catch (const StoreError&) { // NOLINT(bugprone-empty-catch)
            // The folder cannot be written now; Open says so.
        }
    }

    /// Opens it for writing, and reads it.
    Values Open() {
        if (!lock) {
            try {
                lock.emplace(folder);
            } catch (const StoreError&) {
                throw;
            } catch (const std::runtime_error& error) {
                throw StoreError(SQLITE_BUSY, error.what());
            }
        }
        std::error_code missing;
        // SQLite would take a file cut to nothing for a new one, and delete its log.
        if (fs::file_size(file, missing) < SmallestPage && !missing) {
            throw StoreError(SQLITE_CORRUPT, "it is cut short");
        }
        const bool isNew = static_cast<bool>(missing);
        try {
            return OpenAndRead();
        } catch (const StoreError&) {
            // What a full disk let be made of a new file would be taken for damage at the next start.
            database.reset();
            for (const char* suffix : {"-wal", "-shm", ""}) {
                if (isNew) {
                    fs::remove(file + suffix, missing);
                }
            }
            throw;
        }
    }

    /// What can be read without writing anything, for a disk that is full or read-only; nothing when even
    /// that fails. It stays closed.
    Values ReadOnly() {
        // Without the right to make the log's index, only the main file can be read.
        for (const char* how : {"mode=ro", "immutable=1"}) {
            try {
                Connect(Format("file:{0}?{1}", UriPath(file), how), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
                Values values = ReadAll();
                database.reset();
                return values;
            } catch (const StoreError&) {
                database.reset();
            }
        }
        return {};
    }

    /// Renames the file and its log to a name that is free, which it answers.
    std::string SetAside() {
        database.reset();
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
            aside = Format("{0}.damaged-{1}", file, number);
        }
        for (const char* suffix : {"-wal", "-shm", ""}) {
            if (fs::exists(file + suffix)) {
                fs::rename(file + suffix, aside + suffix);
            }
        }
        return aside;
    }

    /// Opens it first when it is closed, as after a start on a full or read-only disk.
    void Write(const std::set<std::string, std::less<>>& keys, const Values& values) {
        if (!database) {
            (void)Open();
        }
        try {
            Execute("BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                WriteOne(key, found != values.end() ? &found->second : nullptr);
            }
            Execute("COMMIT");
        } catch (const StoreError&) {
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void WaitForDisk() {
        if (database) {
            Execute("PRAGMA wal_checkpoint(FULL)");
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// The characters that would end a file name in a URI, escaped.
    static std::string UriPath(const std::string& path) {
        std::string escaped;
        for (const char letter : path) {
            escaped += letter == '%'   ? "%25"
                       : letter == '?' ? "%3F"
                       : letter == '#' ? "%23"
                                       : std::string(1, letter);
        }
        return escaped;
    }

    void Connect(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database.reset(opened);
        Require(result);
    }

    Values OpenAndRead() {
        Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Until the file is known to be sound, closing it must leave it and its log as they are.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || TextAt(check, 0) != "ok") {
            throw StoreError(SQLITE_CORRUPT, "its pages are inconsistent");
        }
        // With a log, a commit need not wait for the disk to survive the end of the process.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Values values = ReadAll();
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return values;
    }

    void Require(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw StoreError(result, sqlite3_errmsg(database.get()));
        }
    }
    void Execute(const char* sql) const {
        Require(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
    }
    [[nodiscard]] Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Require(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    bool Step(const Statement& statement) const {
        const int result = sqlite3_step(statement.get());
        Require(result);
        return result == SQLITE_ROW;
    }
    static std::string TextAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))};
    }

    [[nodiscard]] Values ReadAll() const {
        Values values;
        for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
            Value& value = values[TextAt(row, 0)];
            switch (sqlite3_column_type(row.get(), 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(row.get(), 1); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row.get(), 1)); break;
            default: value = TextAt(row, 1);
            }
        }
        return values;
    }

    void WriteOne(const std::string& key, const Value* value) const {
        const Statement statement = Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)"
                                                  : "DELETE FROM preferences WHERE key = ?");
        const auto bindText = [&](int place, const std::string& text) {
            Require(
                sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), nullptr, SQLITE_UTF8));
        };
        bindText(1, key);
        if (const int* whole = std::get_if<int>(value)) {
            Require(sqlite3_bind_int(statement.get(), 2, *whole));
        } else if (const float* real = std::get_if<float>(value)) {
            Require(sqlite3_bind_double(statement.get(), 2, *real));
        } else if (const std::string* text = std::get_if<std::string>(value)) {
            bindText(2, *text);
        }
        Step(statement);
    }

    fs::path folder;
    std::optional<FolderLock> lock;
    std::string file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, sqlite3_close};
};

Preferences& Preferences::Current() {
    return current ? *current : throw std::logic_error("There are no preferences: no app is running");
}

Preferences::Preferences(const std::string& folder) : store(std::make_unique<Store>(folder)) {
    try {
        values = store->Open();
    } catch (const StoreError& error) {
        if (!error.IsDamage()) {
            // A full or read-only disk: the game plays on with what it can read, and keeps trying to save.
            values = store->ReadOnly();
            Log::Error(Format("The saved progress in '{0}' cannot be written: {1}. It will be tried again.",
                              folder, error.what()));
            notice = CannotSave;
            failing = true;
            commitsUntilRetry = CommitsBetweenRetries;
            current = this;
            return;
        }
        const std::string aside = store->SetAside();
        Log::Error(
            Format("The saved progress is damaged ({0}); it was moved to '{1}'.", error.what(), aside));
        notice = "Your saved progress was damaged, so the game starts anew. The old file was kept.";
        values = store->Open();
    }
    current = this;
}

Preferences::~Preferences() {
    Flush();
    current = current == this ? nullptr : current;
}

bool Preferences::Has(std::string_view key) const {
    return values.contains(key);
}
int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values, key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values, key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values, key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto old = values.find(key); old == values.end() || old->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        changedKeys.emplace(key);
    }
}

void Preferences::Delete(std::string_view key) {
    if (const auto old = values.find(key); old != values.end()) {
        changedKeys.emplace(key);
        values.erase(old);
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : std::exchange(values, {})) {
        changedKeys.insert(key);
    }
}

void Preferences::Commit() {
    if (changedKeys.empty() || (failing && --commitsUntilRetry > 0)) {
        return;
    }
    try {
        store->Write(changedKeys, values);
        changedKeys.clear();
        failing = false;
    } catch (const StoreError& error) {
        commitsUntilRetry = CommitsBetweenRetries;
        if (!std::exchange(failing, true)) {
            Log::Error(Format("Progress cannot be saved: {0}. It will be tried again.", error.what()));
            notice = CannotSave;
        }
    }
}

void Preferences::Flush() {
    commitsUntilRetry = 0;
    Commit();
    try {
        store->WaitForDisk();
    } catch (const StoreError& error) {
        Log::Error(Format("Saved progress may not have reached the disk: {0}.", error.what()));
    }
}

} // namespace Engine
