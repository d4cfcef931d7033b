// What the preferences hold as text: dates, in the form that the game writes or in one of its patterns, and
// the puzzle's lists of numbers. Whatever the store holds must read as a value or as nothing, and what is
// written of a value must read back as it.

#include "engine/core/DateTime.h"
#include "game/battle/puzzle/StoredList.h"
#include "support/FuzzApp.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

void CheckDate(DateTime date) {
    Fuzzing::Require(date >= DateTime::Min() && date <= DateTime::Max());
    Fuzzing::Require(date.Month() >= 1 && date.Month() <= 12 && date.Day() >= 1 && date.Day() <= 31);
    const std::optional<DateTime> again = DateTime::Parse(date.ToText());
    Fuzzing::Require(again && again->ToText() == date.ToText());
}

void CheckDates(Fuzzing::Bytes& bytes) {
    const std::string_view text = bytes.Text();
    const std::string_view pattern = bytes.Text();
    const std::optional<DateTime> stored = DateTime::Parse(text);
    if (stored) {
        CheckDate(*stored);
        Fuzzing::Require(stored->ToText() == text || stored->ToText("yyyy-MM-dd") == text);
    }
    if (const std::optional<DateTime> patterned = DateTime::Parse(text, pattern)) {
        CheckDate(*patterned);
        (void)patterned->ToText(pattern);
    }
    const DateTime date = stored.value_or(DateTime::UnixEpoch());
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(bytes.Int()) * bytes.Float());
    CheckDate(date + span);
    CheckDate(date - span);
    CheckDate(date.AddYears(bytes.Int()));
    CheckDate((date + span).Date());
    (void)(date - DateTime::Max()).TotalDays();
    (void)(date + span).ToText(pattern);
}

void CheckList(std::string_view text) {
    const std::vector<int> values = Game::StoredList::read(text, "fuzz");
    Fuzzing::Require(Game::StoredList::read(Game::StoredList::write(values), "fuzz") == values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Quiet();
    Fuzzing::Bytes bytes(data, size);
    CheckDates(bytes);
    CheckList(bytes.Rest());
    return 0;
}
