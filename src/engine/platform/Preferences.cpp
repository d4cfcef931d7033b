#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesStore.h"

#include <filesystem>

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
        Reopen();
        store->Write(changedKeys, values);
        changedKeys.clear();
        failing = false;
    } catch (const StoreError& error) {
        WriteFailed(error);
    } catch (const std::filesystem::filesystem_error& error) {
        WriteFailed(error);
    }
}

void Preferences::Reopen() {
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
    if (damagedInPlace) {
        store->SetAside();
        damagedInPlace = false;
        // The fresh file begins with all that is held in memory.
        for (const auto& [key, value] : values) {
            changedKeys.insert(key);
        }
        Log::Info("The damaged saved progress was set aside, and a fresh one begun.");
        (void)store->Open();
    }
}

void Preferences::WriteFailed(const std::exception& error) {
    commitsUntilRetry = CommitsBetweenRetries;
    if (!std::exchange(failing, true)) {
        Log::Error(Format("Progress cannot be saved: {0}. It will be tried again.", error.what()));
        notice = CannotSave;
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
