#include "engine/platform/PreferencesStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace Engine {

namespace {
constexpr std::uintmax_t SmallestPage = 512; ///< Bytes.
} // namespace

bool StoreError::IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            Format("The data folder '{0}' cannot be written ({1}). Choose another with --data-dir.",
                   folder.string(), error.message()));
    }
    const std::filesystem::path path = folder / "lock";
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

FolderLock::~FolderLock() {
    close(file);
}

Preferences::Store::Store(const std::filesystem::path& folder)
    : folder(folder), file(folder / "preferences.sqlite"), database(nullptr, sqlite3_close) {
    try {
        lock.emplace(folder);
    } catch (const StoreError&) { // NOLINT(bugprone-empty-catch)
        // The folder cannot be written now; Open says so.
    }
}

Preferences::Values Preferences::Store::Open() {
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
    // A read while the file could not be written made the index of its log with the file's rights then, and
    // SQLite, finding it read-only, would open the file for reading only for good. The index is made again
    // from the log, and nothing else has it open while the folder is locked.
    if (const std::string index = file + "-shm";
        access(index.c_str(), W_OK) != 0 && errno == EACCES && access(file.c_str(), W_OK) == 0) {
        std::filesystem::remove(index, missing);
    }
    // SQLite would take a file cut to nothing for a new one, and delete its log.
    if (std::filesystem::file_size(file, missing) < SmallestPage && !missing) {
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
                std::filesystem::remove(file + suffix, missing);
            }
        }
        throw;
    }
}

Preferences::Values Preferences::Store::ReadOnly() {
    if (std::optional<Values> values = ReadOnlyFrom(file, "mode=ro")) {
        return *std::move(values);
    }
    // Without the right to make the log's index beside them, SQLite reads the file only without its log,
    // which holds the last writes before a crash; those would then be lost, and written over once the file
    // can be written. A copy of both is read whole elsewhere.
    std::error_code absent;
    if (std::filesystem::file_size(file + "-wal", absent) > 0 && !absent) {
        try {
            const TemporaryFolder copy;
            for (const std::string suffix : {"", "-wal"}) {
                std::filesystem::copy_file(file + suffix, copy / ("preferences.sqlite" + suffix));
            }
            if (std::optional<Values> values = ReadOnlyFrom(copy / "preferences.sqlite", "mode=ro")) {
                return *std::move(values);
            }
        } catch (const std::exception& error) {
            Log::Warning(Format("The saved progress cannot be copied to be read: {0}.", error.what()));
        }
        Log::Warning(Format("The log of '{0}' cannot be read, so the saved progress is read without it: what "
                            "was saved last may be missing.",
                            file));
    }
    return ReadOnlyFrom(file, "immutable=1").value_or(Values{});
}

std::optional<Preferences::Values> Preferences::Store::ReadOnlyFrom(const std::string& path,
                                                                    const char* how) {
    try {
        Connect(Format("file:{0}?{1}", UriPath(path), how), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        Values values = ReadAll();
        database.reset();
        return values;
    } catch (const StoreError&) {
        database.reset();
        return std::nullopt;
    }
}

std::string Preferences::Store::SetAside() {
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = Format("{0}.damaged-{1}", file, number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(file + suffix)) {
            std::filesystem::rename(file + suffix, aside + suffix);
        }
    }
    return aside;
}

void Preferences::Store::Write(const std::vector<Change>& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        // In order: a key changed twice ends with its later value.
        for (const auto& [key, value] : changes) {
            WriteOne(key, value ? &*value : nullptr);
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The next try opens it again, as the disk or the file may have become writable by then.
        database.reset();
        throw;
    }
}

void Preferences::Store::WaitForDisk() {
    if (database) {
        Execute("PRAGMA wal_checkpoint(FULL)");
    }
}

std::string Preferences::Store::UriPath(const std::string& path) {
    std::string escaped;
    for (const char letter : path) {
        escaped += letter == '%'   ? "%25"
                   : letter == '?' ? "%3F"
                   : letter == '#' ? "%23"
                                   : std::string(1, letter);
    }
    return escaped;
}

void Preferences::Store::Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Require(result);
}

Preferences::Values Preferences::Store::OpenAndRead() {
    Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Until the file is known to be sound, closing it must leave it and its log as they are.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || TextAt(check, 0) != "ok") {
        throw StoreError(SQLITE_CORRUPT, "its pages are inconsistent");
    }
    // SQLite quietly opens for reading only (at the first read) a file that it may not write, and nothing
    // would ever be stored then.
    if (sqlite3_db_readonly(database.get(), "main") == 1) {
        throw StoreError(SQLITE_READONLY, "the file can only be read");
    }
    // With a log, a commit need not wait for the disk to survive the end of the process.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Values values = ReadAll();
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void Preferences::Store::Require(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StoreError(result, sqlite3_errmsg(database.get()));
    }
}

void Preferences::Store::Execute(const char* sql) const {
    Require(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

Preferences::Store::Statement Preferences::Store::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Preferences::Store::Step(const Statement& statement) const {
    const int result = sqlite3_step(statement.get());
    Require(result);
    return result == SQLITE_ROW;
}

std::string Preferences::Store::TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))};
}

std::optional<Preferences::Value> Preferences::Store::ValueAt(const Statement& row, int column) {
    // Read whole, as a tampered or bit-flipped file may hold what would wrap into a small or negative value.
    if (sqlite3_column_type(row.get(), column) == SQLITE_INTEGER) {
        const std::int64_t whole = sqlite3_column_int64(row.get(), column);
        return std::in_range<int>(whole) ? std::optional<Value>(static_cast<int>(whole)) : std::nullopt;
    }
    if (sqlite3_column_type(row.get(), column) == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(row.get(), column);
        const bool fits = !std::isfinite(real) || std::abs(real) <= std::numeric_limits<float>::max();
        return fits ? std::optional<Value>(static_cast<float>(real)) : std::nullopt;
    }
    return TextAt(row, column);
}

Preferences::Values Preferences::Store::ReadAll() {
    Values values;
    for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
        std::string key = TextAt(row, 0);
        if (std::optional<Value> value = ValueAt(row, 1)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            unreadable.push_back(Format("The stored value of '{0}' ({1}) is out of range: it is taken as "
                                        "damaged, and the game reads its default instead.",
                                        key, TextAt(row, 1)));
        }
    }
    return values;
}

void Preferences::Store::WriteOne(const std::string& key, const Value* value) const {
    const Statement statement =
        Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
    const auto bindText = [&](int place, const std::string& text) {
        Require(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), nullptr, SQLITE_UTF8));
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

} // namespace Engine
