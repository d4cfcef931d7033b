#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesStore.h"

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
