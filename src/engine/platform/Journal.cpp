/*
 * Gathers records as lines of text in memory and appends them to a file once a batch is full, on a
 * flush or at destruction. Each living journal is in a shared list, through which all can be
 * flushed at once.
 */
#include "engine/platform/Journal.h"

#include "engine/app/App.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace {
constexpr std::size_t BatchBytes = std::size_t{16} * 1024;
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{2} * 1024 * 1024;

AppStatic<std::vector<Journal*>> journals;
} // namespace

Journal::Journal(std::string_view fileName)
    : path(Format("{0}/{1}", App::Current().Options().dataFolder, fileName)) {
    // The list holds the bare address, so the destructor must take it out again.
    journals->push_back(this);
}

Journal::~Journal() {
    Flush();
    std::erase(*journals, this);
}

void Journal::FlushAll() {
    std::ranges::for_each(*journals, &Journal::Flush);
}

void Journal::Add(std::string_view kind, Json::Object fields) {
    // Time and kind go in ahead of the caller's fields.
    fields.insert(fields.begin(), {{"time", Time::Utc().ToText()}, {"kind", kind}});
    unwritten += Json(std::move(fields)).Dump() + '\n';
    if (unwritten.size() >= BatchBytes) {
        Flush();
    }
}

void Journal::Flush() {
    if (unwritten.empty()) {
        return;
    }
    std::error_code missing;
    // The size is checked before appending, so a file may pass the limit by what is written last.
    if (const std::uintmax_t size = std::filesystem::file_size(path, missing);
        !missing && size > MaxFileBytes) {
        std::filesystem::rename(path, path + ".old", missing);
    }
    // Reports are not worth troubling the player about: what cannot be written is dropped.
    std::ofstream(path, std::ios::app) << std::exchange(unwritten, {});
}

} // namespace Engine
