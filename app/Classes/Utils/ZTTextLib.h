#pragma once
// Not loaded by the running app; small text tools: greedy word wrapping, splitting at a literal divider, a block of wrapped
// lines as display texts, and two decorated titles. Keeps no state; every call logs its name.
#include "engine/display/Display.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class App;

namespace Classes::Utils {

class ZTTextLib {
public:
    using LogFn = std::function<void(const std::string&)>;
    explicit ZTTextLib(App& app);
    explicit ZTTextLib(LogFn log) : log_(std::move(log)) {}

    // Wraps at `limit` bytes per line; later lines start with `indent`, the first with
    // `firstIndent` (the indent when absent). The first word never moves.
    std::string wrap(const std::string& text, size_t limit = 72, const std::string& indent = "",
                     std::optional<std::string> firstIndent = std::nullopt) const;
    // The pieces between literal occurrences of `divider`, empty ones included; nullopt for an
    // empty divider.
    std::optional<std::vector<std::string>> explode(const std::string& divider, const std::string& text) const;

    struct BlockStyle {
        double size = 12;
        std::string font = "Helvetica";
        engine::Color color{1, 1, 1, 1};
        std::string indent;
        std::optional<std::string> firstIndent;
    };
    // One text per wrapped line, line n centred at y = 1.3 × size × (n − 1); the first is empty.
    std::shared_ptr<engine::Group> wrappedText(engine::Group* parent, const std::string& text, size_t limit,
                                               const BlockStyle& style) const;
    std::shared_ptr<engine::Group> wrappedText(engine::Group* parent, const std::string& text,
                                               size_t limit) const {
        return wrappedText(parent, text, limit, BlockStyle{});
    }
    // A pink title over a white shadow moved by `offset`; opacity above 1 counts as 1.
    std::shared_ptr<engine::Group> dropShadow(engine::Group* parent, const std::string& text, const std::string& font,
                                              double size, double x, double y, double offset, double opacity) const;
    // A white title over a dark copy stretched 1.2 × 1.3 and lifted by 2.
    std::shared_ptr<engine::Group> bubbleText(engine::Group* parent, const std::string& text, const std::string& font,
                                              double size, double x, double y, double unused, double opacity) const;

private:
    LogFn log_;
};

}  // namespace Classes::Utils
