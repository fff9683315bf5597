#pragma once
// A one-line text field: tap to focus, type through the window's text input (or text a test
// injects), a placeholder while empty, dots for secure entry, a maximum length, and input
// callbacks for began, edited, submitted and ended. Its top-left corner is its position.
#include "display/Display.h"
#include "event/Bus.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class TextField;

struct TextFieldEvent {
    enum class Phase { Began, Editing, Submitted, Ended };
    Phase phase;
    std::string text;
    TextField* target = nullptr;
};
using TextFieldListener = std::function<void(const TextFieldEvent&)>;

// The keyboard of one stage: which field has the focus, and where typed text goes. The window
// backend sends typed text on the system bus as the event "textInput" (phase "text", field
// "text") and keys as the event "key" (phase "down", field "keyName": "return", "backspace",
// "escape"); tests call type() and press().
class TextInput {
public:
    explicit TextInput(Bus& system);
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // Gives the focus to a field (null: no field); the field that loses it hears Ended.
    void setFocus(TextField* field);
    TextField* focused() const;
    // Typed text and keys, as the keyboard would deliver them to the focused field.
    void type(const std::string& text);
    void press(const std::string& keyName);

    struct Core;
    const std::shared_ptr<Core>& core() const { return core_; }

private:
    std::shared_ptr<Core> core_;
    ListenerHandle textListener_, keyListener_;
};

// Longest texts, in characters, that the app's fields take.
namespace textlimit {
inline constexpr size_t email = 254;
inline constexpr size_t name = 100;
inline constexpr size_t password = 128;
// Any other field.
inline constexpr size_t other = 256;
}  // namespace textlimit

struct TextFieldOptions {
    double left = 0, top = 0, width = 200, height = 40;
    std::string font = "native.systemFont";
    double fontSize = 18;
    std::string placeholder;
    bool isSecure = false;
    enum class Keyboard { Default, Email, Number } keyboard = Keyboard::Default;
    bool hasBackground = true;
    Color textColor{0, 0, 0, 1};
    // Typed, pasted or set text beyond this many characters is dropped.
    size_t maxLength = textlimit::other;
};

class TextField : public Container {
public:
    TextField(TextInput& input, const TextFieldOptions& opt);
    ~TextField() override;

    const std::string& text() const { return text_; }
    // Sets the text without the Editing callback (the way code fills a field), cut to the
    // field's maximum length.
    void setText(const std::string& text);
    bool isSecure() const { return opt_.isSecure; }
    const TextFieldOptions& options() const { return opt_; }
    void onInput(TextFieldListener fn) { listener_ = std::move(fn); }
    bool hasFocus() const;
    // What the field draws: the text, dots for secure entry, or the placeholder.
    const Text& shown() const { return *shown_; }

private:
    friend class TextInput;
    static void focusOn(TextInput::Core& core, TextField* field);
    void typed(const std::string& s);
    void key(const std::string& name);
    void emit(TextFieldEvent::Phase p);
    void refresh();

    std::weak_ptr<TextInput::Core> input_;
    TextFieldOptions opt_;
    std::string text_;
    TextFieldListener listener_;
    std::shared_ptr<Rect> background_;
    std::shared_ptr<Text> shown_;
    std::shared_ptr<Rect> caret_;
};

// Makes a field and inserts it into parent.
std::shared_ptr<TextField> newTextField(Group* parent, TextInput& input, const TextFieldOptions& opt);

}  // namespace engine
