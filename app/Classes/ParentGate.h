#pragma once
// Not loaded by the running app; the parental gate: asks for the sum of two numbers from 8 to 15 in a number field; one
// wrong try closes it. A passed gate of the kind "qv" opens the second family front end.
#include "engine/display/Display.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <string>

class App;

namespace Classes {

class ParentGate {
public:
    // Builds a gate for the kind; the caller places group().
    static std::shared_ptr<ParentGate> create(App& app, const std::string& kind);
    ParentGate(App& app, std::string kind);
    ~ParentGate();

    engine::GroupPtr group() const { return group_; }
    engine::TextField* field() const { return field_.get(); }
    int first() const { return a_; }
    int second() const { return b_; }
    bool closed() const { return closed_; }
    // The judgement: the text must be the sum in plain decimal digits.
    static bool passes(const std::string& text, int sum);

private:
    void build();
    void judge(const std::string& text);

    App& app_;
    std::string kind_;
    int a_ = 0, b_ = 0;
    bool closed_ = false;
    engine::GroupPtr group_, back_, middle_, overlay_;
    std::shared_ptr<engine::TextField> field_;
    std::unique_ptr<engine::TextInput> input_;
};

}  // namespace Classes
