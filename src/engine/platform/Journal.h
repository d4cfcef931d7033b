#pragma once

#include "engine/core/Json.h"

namespace Engine {

/// A JSON Lines file in the data folder: one record a line, each with its time and kind. Lines are written in
/// batches. A file that has grown too large becomes "NAME.old", replacing the one before.
class Journal {
public:
    explicit Journal(std::string_view fileName);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    void Add(std::string_view kind, Json::Object fields);
    void Flush();
    /// The app calls it at pause.
    static void FlushAll();

private:
    std::string path;
    std::string unwritten;
};

} // namespace Engine
