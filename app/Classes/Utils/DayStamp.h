#pragma once
// A calendar day as the epoch seconds of its first local second: local midnight by the C
// library's calendar and daylight-saving rules, or, where a clock change skips midnight, the
// first moment the day exists. The results store, the play-time tracker and the weekly
// report all key their rows by it.
#include <cstdint>
#include <ctime>

namespace Classes::Utils {

int64_t dayStamp(std::time_t t);

}  // namespace Classes::Utils
