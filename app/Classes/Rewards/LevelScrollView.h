#pragma once
// Not loaded by the running app; the tall level map: eight map slices stacked in a vertical scroll view, the last level at
// the top, the first at the bottom.
#include "Classes/Component.h"
#include "engine/ui/ScrollView.h"

namespace Classes::Rewards {

class LevelScrollView : public Component {
public:
    static constexpr int kSlices = 8;
    static constexpr double kSliceWidth = 1024, kSliceHeight = 849;

    using Component::Component;
    // Takes params.disp (or else the scene's view) as parent and builds the map at once.
    void init(const Params& p) override;
    void startGame();
    void hide() override;

    // "images/levelprogress/00N_map_slice.png" for slice digit n.
    static std::string slicePath(int digit);
    bool active() const { return active_; }
    const std::shared_ptr<engine::ScrollView>& scrollView() const { return scroll_; }

private:
    std::shared_ptr<engine::ScrollView> scroll_;
    bool active_ = false;
};

}  // namespace Classes::Rewards
