/*
 * Turns numbers and time spans into short texts, loads texts by name and writes log lines. The
 * span version of getTimeStr builds on getTimeStrHead and adds the seconds only when the span is
 * under an hour. The unit letters of times are looked up through L::s.
 */
#include "engine/app/App.h"
#include "engine/content/ContentFiles.h"
#include "game/app/l10n/L.h"
#include "game/app/util/Tools.h"

namespace Game {

std::string Tools::getNumberString(int number) {
    if (number <= 1000) {
        return ToText(number);
    }
    const bool inMillions = number > 1'000'000;
    const int unit = inMillions ? 1'000'000 : 1000;
    // Larger values get fewer decimals: 2,500 gives "2.50K", 25,000 gives "25.0K" and 250,000
    // gives "250K". Exactly 1,000,000 still counts in thousands.
    const int decimals = number > 100 * unit ? 0 : number > 10 * unit ? 1 : 2;
    return Engine::Grouped(static_cast<float>(number) / static_cast<float>(unit), decimals) +
           (inMillions ? "M" : "K");
}

std::string Tools::getToString(double number) {
    return Engine::Grouped(number);
}

std::string Tools::getTimeStrHead(Engine::TimeSpan span) {
    std::string text;
    if (span.Days() > 0) {
        text += Format("{0}{1} ", span.Days(), L::s("d"));
    }
    if (span.Hours() > 0) {
        text += Format("{0}{1} ", span.Hours(), L::s("h"));
    }
    if (span.Days() == 0 && span.Minutes() > 0) {
        text += ToText(span.Minutes()) + L::s("m");
    }
    return text;
}

std::string Tools::getTimeStr(Engine::TimeSpan span) {
    // For 15 minutes and 10 seconds the head is "15m", with no blank of its own, so one is put
    // before the seconds.
    const std::string head = getTimeStrHead(span) + (span.Hours() == 0 && span.Minutes() > 0 ? " " : "");
    return span.Hours() != 0 || span.Days() != 0 ? head : head + ToText(span.Seconds()) + L::s("s");
}

std::string Tools::getTimeStr(int seconds) {
    const std::string minutes = seconds >= 60 ? Format("{0}{1} ", seconds / 60, L::s("m")) : "";
    return minutes + ToText(seconds % 60) + L::s("s");
}

std::string Tools::getTimeStrMS(Engine::TimeSpan span) {
    return Engine::Padded(span.Minutes(), 2) + ':' + Engine::Padded(span.Seconds(), 2);
}

std::string Tools::LoadAsText(std::string_view name, std::string_view format) {
    const Engine::ContentFiles documents({Engine::App::Current().Options().dataFolder + "/gamedata"});
    const auto document = documents.TryRead(Format("{0}.{1}", name, format));
    // A file that is found wins, even an empty one. The text resource is looked up by the bare
    // name, without the format.
    return document ? *document : Engine::Content::Current().Text(name).value_or("");
}

void Tools::log(std::string_view text) {
    Log::Info(Format("__Time: {0} {1}", static_cast<float>(Engine::Time::RealNow()), text));
}

} // namespace Game
