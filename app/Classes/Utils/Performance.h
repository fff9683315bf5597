#pragma once
// The frame-rate and memory overlay's module: in the production build it builds nothing.
#include "engine/display/Display.h"

class App;

namespace Classes::Utils {

class Performance {
public:
    explicit Performance(App& app);
    // The global group the overlay would live in.
    engine::GroupPtr group = std::make_shared<engine::Group>();
    bool built() const { return built_; }

private:
    bool built_ = false;
};

}  // namespace Classes::Utils
