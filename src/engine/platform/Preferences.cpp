#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesStore.h"

#include <unistd.h>

#include <filesystem>
#include <iterator>

namespace Engine {

namespace {
/// A full disk is not asked again in every frame.
constexpr int CommitsBetweenRetries = 60;
constexpr const char* CannotSave =
    "Your progress cannot be saved right now: the storage is full or cannot be written.";

Preferences* current = nullptr;

template <class T> T ValueOr(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}
} // namespace

Preferences& Preferences::Current() {
    return current ? *current : throw std::logic_error("There are no preferences: no app is running");
}

Preferences::Preferences(const std::string& folder) : store(std::make_unique<Store>(folder)) {
    try {
        values = store->Open();
    } catch (const StoreError& error) {
        if (error.IsDamage()) {
            damagedInPlace = true;
            SetDamageAside(error.what());
        } else {
            // A full or read-only disk: the game plays on with what it can read, and keeps trying to save.
            values = store->ReadOnly();
            Log::Error(Format("The saved progress in '{0}' cannot be written: {1}. It will be tried again.",
                              folder, error.what()));
            StartFailing();
        }
    }
    for (const std::string& line : store->TakeUnreadable()) {
        Log::Error(line);
    }
    stored = values;
    writerProcess = getpid();
    writer = std::make_unique<std::thread>(&Preferences::WriteHanded, this);
    current = this;
}

void Preferences::SetDamageAside(const std::string& damage) {
    try {
        const std::string aside = store->SetAside();
        damagedInPlace = false;
        Log::Error(Format("The saved progress is damaged ({0}); it was moved to '{1}'.", damage, aside));
        notice = "Your saved progress was damaged, so the game starts anew. The old file was kept.";
        values = store->Open();
    } catch (const StoreError& error) {
        CannotBegin(damage, error);
    } catch (const std::filesystem::filesystem_error& error) {
        CannotBegin(damage, error);
    }
}

void Preferences::CannotBegin(const std::string& damage, const std::exception& error) {
    // A read-only disk or folder, as on a full one: fresh progress in memory, and the damaged file stays
    // where it is until it can be set aside.
    Log::Error(Format("The saved progress is damaged ({0}), and a fresh one cannot be begun: {1}. It will be "
                      "tried again.",
                      damage, error.what()));
    values.clear();
    StartFailing();
}

void Preferences::StartFailing() {
    notice = CannotSave;
    failing = true;
    commitsUntilRetry = CommitsBetweenRetries;
}

Preferences::~Preferences() {
    Flush();
    if (Forked()) {
        // Their thread was the parent's; its wait would hold up the destruction of what it waits on for ever.
        (void)writer.release();
        (void)wake.release();
    } else {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake->notify_one();
        writer->join();
    }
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
    std::unique_lock lock(mutex);
    while (!changedKeys.empty()) {
        auto key = changedKeys.extract(changedKeys.begin());
        const auto found = values.find(key.value());
        handed.emplace_back(std::move(key.value()),
                            found != values.end() ? std::optional(found->second) : std::nullopt);
    }
    // A full disk is not asked again in every frame.
    retryDue = retryDue || (failing && --commitsUntilRetry <= 0);
    WakeWriter(lock);
    PassOnLines(lock);
}

void Preferences::WakeWriter(std::unique_lock<std::mutex>& lock) {
    if (!WriteDue()) {
        return;
    }
    if (Forked()) {
        // A child forked from this process, as to play a crash, has none of its threads: it writes itself.
        WriteRound(lock);
    } else {
        wake->notify_one();
    }
}

void Preferences::Flush() {
    Commit();
    std::unique_lock lock(mutex);
    const int flush = ++flushesAsked;
    WakeWriter(lock);
    settled.wait(lock, [&] { return flushesDone >= flush; });
    PassOnLines(lock);
}

void Preferences::WaitForWrites() {
    Commit();
    std::unique_lock lock(mutex);
    settled.wait(lock, [&] {
        return !writing && !retryDue && flushesDone == flushesAsked && (failing || handed.empty());
    });
    PassOnLines(lock);
}

std::string Preferences::TakeNotice() {
    const std::lock_guard lock(mutex);
    return std::exchange(notice, {});
}

void Preferences::PassOnLines(std::unique_lock<std::mutex>& lock) {
    if (lines.empty()) {
        return;
    }
    const auto passing = std::exchange(lines, {});
    lock.unlock();
    for (const auto& [level, line] : passing) {
        Log::Write(level, line);
    }
    lock.lock();
}

void Preferences::Note(LogLevel level, std::string line) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(level, std::move(line));
}

bool Preferences::WriteDue() const {
    return stopping || flushesAsked > flushesDone || retryDue || (!failing && !handed.empty());
}

bool Preferences::Forked() const {
    return getpid() != writerProcess;
}

void Preferences::WriteHanded() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake->wait(lock, [&] { return WriteDue(); });
        if (stopping) {
            return;
        }
        WriteRound(lock);
    }
}

void Preferences::WriteRound(std::unique_lock<std::mutex>& lock) {
    const int flush = flushesAsked;
    const std::size_t taken = unwritten.size();
    if (unwritten.empty()) {
        std::swap(unwritten, handed);
    } else {
        std::move(handed.begin(), handed.end(), std::back_inserter(unwritten));
        handed.clear();
    }
    retryDue = false;
    writing = true;
    lock.unlock();

    for (auto change = unwritten.begin() + static_cast<std::ptrdiff_t>(taken); change != unwritten.end();
         ++change) {
        if (change->second) {
            stored.insert_or_assign(change->first, *change->second);
        } else if (const auto old = stored.find(change->first); old != stored.end()) {
            stored.erase(old);
        }
    }
    std::optional<std::string> error = unwritten.empty() ? std::nullopt : TryWrite(unwritten);
    if (!error && flush > flushesDone) {
        try {
            store->WaitForDisk();
        } catch (const StoreError& late) {
            Note(LogLevel::error, Format("Saved progress may not have reached the disk: {0}.", late.what()));
        }
    }
    if (error && unwritten.size() > 1) {
        // Kept for the next try, one change a key: the newest, which is all that try must store.
        std::map<std::string, std::optional<Value>, std::less<>> newest;
        for (Change& change : unwritten) {
            newest.insert_or_assign(std::move(change.first), std::move(change.second));
        }
        unwritten.assign(std::make_move_iterator(newest.begin()), std::make_move_iterator(newest.end()));
    }

    lock.lock();
    commitsUntilRetry = CommitsBetweenRetries; // Failing still, it is asked again only after a while.
    if (!error) {
        // A flush with nothing to store does not end a failure: nothing went through.
        failing = failing && unwritten.empty();
        unwritten.clear();
    } else {
        if (!std::exchange(failing, true)) {
            lines.emplace_back(LogLevel::error,
                               Format("Progress cannot be saved: {0}. It will be tried again.", *error));
            notice = CannotSave;
        }
    }
    flushesDone = flush;
    writing = false;
    settled.notify_all();
}

std::optional<std::string> Preferences::TryWrite(std::vector<Change>& changes) {
    try {
        Reopen(changes);
        store->Write(changes);
        return std::nullopt;
    } catch (const std::exception& error) {
        // A full or read-only disk, or a damaged file: tried again, with what came since.
        return error.what();
    }
}

void Preferences::Reopen(std::vector<Change>& changes) {
    if (!damagedInPlace && !store->IsOpen()) {
        try {
            (void)store->Open();
        } catch (const StoreError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            // Found damaged only once it could be opened for writing, as after a start on a read-only disk.
            damagedInPlace = true;
        }
    }
    // Whatever the file holds that cannot be read was told when the game began.
    (void)store->TakeUnreadable();
    if (damagedInPlace) {
        store->SetAside();
        damagedInPlace = false;
        // The fresh file begins with all that is held.
        changes.clear();
        for (const auto& [key, value] : stored) {
            changes.emplace_back(key, value);
        }
        Note(LogLevel::info, "The damaged saved progress was set aside, and a fresh one begun.");
        (void)store->Open();
    }
}

} // namespace Engine
