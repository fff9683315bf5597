// The add-a-child form's name and date checks over arbitrary typed texts: the input is split
// at its first three newlines into name, day, month and year. The check never crashes, and a
// form it accepts has a name and a day, month and year of bare digits in their ranges.
#include "Classes/Utils/TypedDigits.h"
#include "QV/Classes/PopUps/ChildFormCheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool digitsIn(const std::string& s, size_t minDigits, size_t maxDigits, int low, int high) {
    if (s.size() < minDigits || s.size() > maxDigits) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return v >= low && v <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace QV::Classes::PopUps;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ChildForm typed;
    std::string* parts[] = {&typed.name, &typed.day, &typed.month, &typed.year};
    size_t at = 0;
    for (size_t k = 0; k < 4; ++k) {
        size_t end = k < 3 ? text.find('\n', at) : std::string::npos;
        *parts[k] = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    for (int currentYear : {2026, 1990}) {
        auto result = checkChildForm(typed, currentYear);
        if (!result.ok()) {
            const std::string& e = result.error;
            check(e == kNameBlank || e == kBadDay || e == kBadMonth || e == kBadYear);
            check(result.accepted.name.empty() && result.accepted.year.empty());
            continue;
        }
        check(!typed.name.empty() && result.accepted.name == typed.name);
        check(digitsIn(result.accepted.day, 1, 2, 1, 31));
        check(digitsIn(result.accepted.month, 1, 2, 1, 12));
        check(digitsIn(result.accepted.year, 4, 4, kEarliestBirthYear, currentYear));
    }
    for (const std::string* p : parts) {
        auto digits = Classes::Utils::typedDigits(*p);
        auto value = Classes::Utils::typedValue(*p);
        if (digits) check(!digits->empty() && digits->find_first_not_of("0123456789") == std::string::npos);
        if (value) check(*value >= 0 && digits && digits->size() <= 9);
    }
    return 0;
}
