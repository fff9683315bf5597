#pragma once
// "profileScreen", its info panel: the active child's avatar and name in large, with the
// labels "Last Score:" and "Achievements:". It cross-fades to the active child on
// "changeProfileInfo" and marks `screenChanging` while it slides in.
#include "QV/Classes/Screens/FamilyScreen.h"

#include <optional>
#include <string>
#include <utility>

namespace QV::Classes::Screens {

class ProfileInfo : public FamilyScreen {
public:
    explicit ProfileInfo(App& app);

    void startScreen() override;
    void cleanUp() override;
    // Sets screenChanging for the time of the slide.
    void animIn(const engine::Json& params = {}) override;
    void animOut(const engine::Json& params = {}) override;
    void onQVState(const engine::Event& e) override;
    // Cross-fades the panel to the active child; when the active child moves on while the
    // fade runs, the panel follows it once more at the end.
    void changeProfileInfo();

    bool changing() const { return changing_; }

protected:
    void showOwnScreen() override;

private:
    // Draws the active child's avatar (at `alpha`) and name; false when there is none.
    bool drawChild(double alpha);
    void finishChange();

    bool built_ = false;
    bool changing_ = false;
    std::shared_ptr<engine::Image> avatar_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Container> nameClip_;
    // The avatar number and name drawn last.
    std::optional<std::pair<int, std::string>> shown_;
};

}  // namespace QV::Classes::Screens
