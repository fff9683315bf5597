// The intro page: three slides that move on by themselves every 301 frames, a done button to
// the sign-up page and a skip button that closes the front end.
#include "App.h"
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/firstPageAssets/slideView.h"
#include "quindarvelAssets/quindarvel.h"

namespace quindarvelAssets::firstPageAssets {

namespace {
// Decides when the strip moves, while SlideView decides how; the frame callback drives it through
// centerManual.
class FirstPage : public Page {
public:
    explicit FirstPage(Quindarvel& r) : Page(r) {
        double W = r.dW(), H = r.dH();
        group->name = "firstPageGroup";
        image(group.get(), "firstPageAssets/pop-upQV.png", W / 2, H / 2, W, H);
        auto done = image(group.get(), "firstPageAssets/UI-done-button.png", 0.72 * W, 0.9 * H, 0.18 * W, 0.09 * H);
        done->name = "firstPageDone";
        onPress(*done, [this] { router_.loadSignUp(); });
        auto skip = image(group.get(), "firstPageAssets/UI-skip-button.png", 0.88 * W, 0.91 * H, 0.08 * W, 0.05 * H);
        skip->name = "firstPageSkip";
        // The router keeps a leaving page alive until its group is down, so the page can close the
        // layer from its own button.
        onPressDarken(*skip, [this] { router_.remove(); });
        auto holder = engine::newGroup(group.get(), "slideHolder");
        SlideOptions o;
        for (int i = 1; i <= 3; ++i) o.tabObjects.push_back(art("firstPageAssets/slide-" + std::to_string(i) + ".png"));
        // Sizes are given for a 480 by 320 layout and scaled: at W = 1024 this is 390 * 1024 / 480
        // = 832. The step between slides equals the width, so they lie edge to edge.
        o.width = 390 * W / 480;
        o.height = 213 * H / 320;
        o.xOffSet = 390 * W / 480;
        o.border = 210 * W / 480;
        slides_ = std::make_unique<SlideView>(r.app().engine(), holder.get(), o, W, H);
        slides_->strip().y -= 10 * H / 320;
        r.app().timers().onFrame(
            [this](double) {
                // First true on the 301st frame. slide_ % 3 + 1 then runs 2, 3, 1 and round again.
                if (++frames_ > 300) {
                    frames_ = 0;
                    slide_ = slide_ % 3 + 1;
                    slides_->centerManual(slide_);
                }
            },
            this);
        slides_->centerManual(1);
        mask(*holder, 0.5 * W, 0.415 * H, 1.55 * W / 480, 0.95 * H / 320);
    }

    void removeGroup() override {
        // The strip is taken down while the page group that holds it still stands; the null test
        // lets a second call pass.
        if (slides_) slides_->removeMe();
        slides_.reset();
        Page::removeGroup();
    }

    SlideView* slides() { return slides_.get(); }

private:
    std::unique_ptr<SlideView> slides_;
    int slide_ = 1, frames_ = 0;
};
}  // namespace

std::shared_ptr<Page> firstPage(Quindarvel& router) { return std::make_shared<FirstPage>(router); }

}  // namespace quindarvelAssets::firstPageAssets
