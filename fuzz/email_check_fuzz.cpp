// The sign-up form's e-mail check over arbitrary text: it never crashes, and on texts short
// enough for a pattern search it gives the answer of the pattern it replaced.
#include "QV/Classes/Screens/SignUpTextFields.h"

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool valid = QV::Classes::Screens::SignUpTextFields::isValidEmail(text);
    // The pattern search backtracks and recurses; it serves as the reference on short texts only.
    if (size <= 256) {
        static const std::regex kStretch("[A-Za-z0-9.%+-]+@[A-Za-z0-9.%+-]+\\.[A-Za-z0-9]{2,4}");
        if (valid != std::regex_search(text, kStretch)) std::abort();
    }
    return 0;
}
