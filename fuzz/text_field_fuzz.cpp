// A text field over arbitrary typing: the first bytes choose the field (maximum length,
// keyboard, secure entry), the rest is a run of typed texts, pastes, backspaces, returns and
// texts set by code. The field never holds more characters than its maximum (nor more than
// four bytes per character), a number field holds only typed digits, and nothing crashes.
#include "engine/event/Bus.h"
#include "engine/ui/TextField.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

size_t characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    engine::Bus system{"system"};
    engine::TextInput input{system};
    engine::Group stage;
    engine::TextFieldOptions o;
    o.maxLength = data[0] % 40;
    o.keyboard = data[1] % 3 == 0 ? engine::TextFieldOptions::Keyboard::Number
                 : data[1] % 3 == 1 ? engine::TextFieldOptions::Keyboard::Email
                                    : engine::TextFieldOptions::Keyboard::Default;
    o.isSecure = (data[1] & 4) != 0;
    auto field = engine::newTextField(&stage, input, o);
    field->onInput([](const engine::TextFieldEvent&) {});
    input.setFocus(field.get());
    // The rest: one command byte, then for text commands a length byte and that many bytes.
    size_t at = 2;
    bool setByCode = false;  // code may fill a number field with anything; typing may not
    while (at < size) {
        const uint8_t command = data[at++] % 5;
        if (command == 0 || command == 1 || command == 4) {
            size_t n = at < size ? data[at++] : 0;
            if (n > size - at) n = size - at;
            std::string text(reinterpret_cast<const char*>(data + at), n);
            at += n;
            if (command == 0)
                input.type(text);
            else if (command == 1)
                system.dispatch("textInput", "text", {{"text", std::string(text.size() * 64, text.empty() ? 'x' : text[0])}});
            else
                field->setText(text), setByCode = true;
        } else {
            input.press(command == 2 ? "backspace" : "return");
        }
        const std::string& t = field->text();
        check(characters(t) <= o.maxLength && t.size() <= 4 * o.maxLength);
        if (o.keyboard == engine::TextFieldOptions::Keyboard::Number && !setByCode)
            for (char c : t) check(c >= '0' && c <= '9');
    }
    return 0;
}
