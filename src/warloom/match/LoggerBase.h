#pragma once

#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom {

/// Writes to the engine's log, with a prefix that names the source and a switch for each level.
class LoggerBase : public virtual ILoggingService {
public:
    static void Describe(Engine::Class<LoggerBase>& type);

    void Log(std::string_view message, Source source = nullptr,
             LoggingType type = LoggingType::info) override;

private:
    [[nodiscard]] bool Shows(LoggingType type) const;

    bool showErrors = true;
    bool showWarnings = true;
    bool showInfo = true;
};

} // namespace Warloom
