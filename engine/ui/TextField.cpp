/*
 * Routes typed text and key presses from the system bus to the one focused field, which edits,
 * limits and redraws its text. TextInput and its fields share a Core that holds the focus; fields
 * refer to it weakly, so they can outlive the input. Focus changes go through focusOn(). An edit
 * changes text_, calls refresh() and then emits, so a listener finds the field already up to date.
 */
#include "ui/TextField.h"

#include <algorithm>
#include <string_view>

namespace engine {

// The pointer owns nothing: a focused field clears it when destroyed, and the input clears it when
// it goes.
struct TextInput::Core {
    TextField* focused = nullptr;
};

namespace {
// Drops the last UTF-8 character, so a backspace never leaves half a letter.
void popCharacter(std::string& s) {
    if (s.empty()) return;
    // Bytes of the form 10xxxxxx continue a character and are stepped over. For an e with an acute
    // accent, C3 A9, the loop passes A9 and stops at C3, so both bytes go.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t characterCount(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), startsCharacter));
}

// A field holds at most this many bytes per character of its maximum, so stray bytes that
// start no character cannot make a text of any length.
constexpr size_t kBytesPerCharacter = 4;

// The first `count` characters of s, cut at a character's start within maxBytes.
std::string_view firstCharacters(std::string_view s, size_t count, size_t maxBytes) {
    // end moves only to character starts or the end of s. For bytes 61 C3 A9 62 and count 2 it
    // goes 0, 1, 3 and stops, keeping two characters in 3 bytes; with maxBytes 2 it stays at 1.
    size_t end = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && !startsCharacter(s[i])) continue;
        if (i > maxBytes) break;
        end = i;
        if (i == s.size() || count-- == 0) break;
    }
    return s.substr(0, end);
}
}  // namespace

TextInput::TextInput(Bus& system) : core_(std::make_shared<Core>()) {
    textListener_ = system.listen("textInput", [this](const Event& e) {
        if (e.phase == "text") type(e.str("text"));
    });
    // Only the down phase acts, so a key's other phases do not delete or submit again.
    keyListener_ = system.listen("key", [this](const Event& e) {
        if (e.phase == "down") press(e.str("keyName"));
    });
}

TextInput::~TextInput() { core_->focused = nullptr; }

TextField* TextInput::focused() const { return core_->focused; }

// Null takes the focus away from the field that has it, which then emits Ended.
void TextInput::setFocus(TextField* field) { TextField::focusOn(*core_, field); }

void TextInput::type(const std::string& text) {
    if (core_->focused && !text.empty()) core_->focused->typed(text);
}

void TextInput::press(const std::string& keyName) {
    if (core_->focused) core_->focused->key(keyName);
}

TextField::TextField(TextInput& input, const TextFieldOptions& opt)
    : Container(opt.width, opt.height), input_(input.core()), opt_(opt) {
    x = opt.left;
    y = opt.top;
    anchorX = anchorY = 0;
    background_ = std::make_shared<Rect>(opt.width, opt.height, std::min(8.0, opt.height / 4));
    background_->anchorX = background_->anchorY = 0;
    background_->fill = Color{1, 1, 1, 1};
    background_->stroke = Color::rgb(150, 150, 160);
    background_->strokeWidth = 2;
    background_->isVisible = opt.hasBackground;
    background_->isHitTestable = true;
    insert(background_);
    shown_ = std::make_shared<Text>("", opt.font, opt.fontSize);
    shown_->anchorX = 0;
    shown_->anchorY = 0.5;
    shown_->align = Text::Align::Left;
    shown_->x = std::max(4.0, opt.height * 0.2);
    shown_->y = opt.height / 2;
    insert(shown_);
    caret_ = std::make_shared<Rect>(2, opt.fontSize * 1.1);
    caret_->fill = Color::rgb(40, 90, 200);
    caret_->anchorX = 0;
    insert(caret_);
    onTouch([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began)
            if (auto core = input_.lock()) focusOn(*core, this);
        return true;
    });
    // Comes last because it uses the background, the text and the caret.
    refresh();
}

// No Ended is emitted here, since emit() needs shared_from_this(), which has no owner to share
// once destruction has begun.
TextField::~TextField() {
    if (auto core = input_.lock(); core && core->focused == this) core->focused = nullptr;
}

void TextField::focusOn(TextInput::Core& core, TextField* field) {
    TextField* old = core.focused;
    if (old == field) return;
    // Set before the refreshes, because refresh() reads hasFocus() to draw the caret and border.
    core.focused = field;
    if (old) {
        old->refresh();
        old->emit(TextFieldEvent::Phase::Ended);
    }
    // The Ended listener may have moved the focus on already.
    if (field && core.focused == field) {
        field->refresh();
        field->emit(TextFieldEvent::Phase::Began);
    }
}

bool TextField::hasFocus() const {
    auto core = input_.lock();
    return core && core->focused == this;
}

// Applies the length limits but not the digit filter, and emits nothing, so a listener can call it
// without setting itself off.
void TextField::setText(const std::string& text) {
    text_ = firstCharacters(text, opt_.maxLength, opt_.maxLength * kBytesPerCharacter);
    refresh();
}

void TextField::typed(const std::string& s) {
    const size_t have = characterCount(text_), maxBytes = opt_.maxLength * kBytesPerCharacter;
    // Returning here also keeps the unsigned subtractions below from wrapping around.
    if (have >= opt_.maxLength || text_.size() >= maxBytes) return;
    const size_t room = opt_.maxLength - have;
    std::string add;
    // Other characters are skipped without using up room: "1a2b3" with room for two adds "12".
    if (opt_.keyboard == TextFieldOptions::Keyboard::Number) {
        for (char c : s)
            if (c >= '0' && c <= '9' && add.size() < room) add += c;
    } else {
        // Of a long paste, only what fits is kept.
        add = firstCharacters(s, room, maxBytes - text_.size());
    }
    if (add.empty()) return;
    text_ += add;
    refresh();
    emit(TextFieldEvent::Phase::Editing);
}

void TextField::key(const std::string& name) {
    if (name == "backspace") {
        if (text_.empty()) return;
        popCharacter(text_);
        refresh();
        emit(TextFieldEvent::Phase::Editing);
    } else if (name == "return") {
        // Text and focus stay as they are; what submitting means is left to the listener.
        emit(TextFieldEvent::Phase::Submitted);
    }
}

void TextField::emit(TextFieldEvent::Phase p) {
    if (!listener_) return;
    // The listener may remove this field; keep it alive for the call.
    auto keep = shared_from_this();
    // A copy, so that a listener replacing listener_ does not destroy the function while it runs.
    auto fn = listener_;
    fn(TextFieldEvent{p, text_, this});
}

void TextField::refresh() {
    if (text_.empty()) {
        shown_->text = opt_.placeholder;
        shown_->fill = Color::rgb(160, 160, 170);
    } else {
        shown_->text = opt_.isSecure ? std::string() : text_;
        if (opt_.isSecure)
            for (size_t i = 0; i < characterCount(text_); ++i) shown_->text += "\u2022";
        shown_->fill = opt_.textColor;
    }
    bool focus = hasFocus();
    caret_->isVisible = focus;
    double textW = text_.empty() ? 0 : shown_->width();
    // Used when the text reports no width: five characters at size 20 count as 55 wide. While the
    // placeholder shows, the width stays 0 and the caret sits at the start.
    if (textW == 0 && !text_.empty()) textW = shown_->size * 0.55 * characterCount(shown_->text);
    // Text longer than the field leaves the caret 4 units inside the right edge.
    caret_->x = std::min(width() - 4, shown_->x + textW + 1);
    caret_->y = height() / 2;
    background_->stroke = focus ? Color::rgb(40, 90, 200) : Color::rgb(150, 150, 160);
}

std::shared_ptr<TextField> newTextField(Group* parent, TextInput& input, const TextFieldOptions& opt) {
    // The field has to be owned by a shared_ptr, as emit() calls shared_from_this().
    auto f = std::make_shared<TextField>(input, opt);
    if (parent) parent->insert(f);
    return f;
}

}  // namespace engine
