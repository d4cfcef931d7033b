#pragma once

#include "warloom/Forward.h"
#include "warloom/match/helpers/Validity.h"

#include <string_view>

namespace Warloom {

enum class LoggingType { info, warning, error };

[[nodiscard]] constexpr Engine::LogLevel ToLogLevel(LoggingType type) {
    switch (type) {
    case LoggingType::info: return Engine::LogLevel::info;
    case LoggingType::warning: return Engine::LogLevel::warning;
    default: return Engine::LogLevel::error;
    }
}

/// Messages for developers, never for players. `source` is the object on whose behalf a line is written.
///
/// The checks log when they fail and answer whether they passed. Their message is built either way, so a hot
/// path tests for itself and calls LogError.
class ILoggingService : public virtual Engine::Component {
public:
    using Source = const Engine::Tracked*;

    virtual void Log(std::string_view message, Source source = nullptr,
                     LoggingType type = LoggingType::info) = 0;
    void LogError(std::string_view message, Source source = nullptr) {
        Log(message, source, LoggingType::error);
    }
    void LogWarning(std::string_view message, Source source = nullptr) {
        Log(message, source, LoggingType::warning);
    }

    bool RequireTrue(bool condition, std::string_view message, Source source = nullptr,
                     LoggingType type = LoggingType::error) {
        if (!condition) {
            Log(message, source, type);
        }
        return condition;
    }
    /// `target` is whatever WarloomHelper::IsValid takes; a list passes when all of its elements do.
    template <class Target>
    bool RequireValid(const Target& target, std::string_view message, Source source = nullptr,
                      LoggingType type = LoggingType::error) {
        return RequireTrue(WarloomHelper::IsValid(target), message, source, type);
    }
};

} // namespace Warloom
