/*
 * Writes a message to the engine's log if the switch for its level is on, and drops it otherwise.
 */
#include "warloom/match/LoggerBase.h"

namespace Warloom {

void LoggerBase::Describe(Engine::Class<LoggerBase>& type) {
    type.Base<Component>();
    type.Field("showErrors", &LoggerBase::showErrors);
    type.Field("showWarnings", &LoggerBase::showWarnings);
    type.Field("showInfo", &LoggerBase::showInfo);
}

void LoggerBase::Log(std::string_view message, Source source, LoggingType type) {
    if (Shows(type)) {
        // The source is dereferenced only once Exists accepts it, as typeid needs an object to
        // look at; without one the prefix names no source.
        Engine::Log::Write(ToLogLevel(type), Engine::Exists(source)
                                                 ? Format("*WARLOOM - SOURCE: {0}* {1}",
                                                          Engine::TypeName(typeid(*source)), message)
                                                 : Format("*WARLOOM* {0}", message));
    }
}

bool LoggerBase::Shows(LoggingType type) const {
    switch (type) {
    case LoggingType::info: return showInfo;
    case LoggingType::warning: return showWarnings;
    case LoggingType::error: return showErrors;
    }
    // Reached only by a value outside the three levels, which is not logged.
    return false;
}

} // namespace Warloom
