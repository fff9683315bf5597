/*
 * Stacks three full-width pictures in the component's group and turns a tap on that group into one
 * event on the scene's bus. The base init runs before anything is added to the group.
 */
#include "QV/Classes/Background/Background.h"

#include "App.h"

namespace QV::Classes::Background {

void Background::init(const ::Classes::Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    group->name = "qvBackground";
    struct Picture {
        const char* path;
        double w, h, x, y;
    };
    static const Picture kPictures[] = {
        {"images/qv/background/bg-back.png", 1024, 768, 0, 0},
        {"images/qv/background/bg-mid.png", 1024, 227, 0, 118},
        {"images/qv/background/bg-front.png", 1024, 289, 0, 0},
    };
    for (const auto& pic : kPictures) {
        auto img = engine::newImage(group.get(), pic.path, pic.x, pic.y, pic.w, pic.h);
        img->anchorX = img->anchorY = 0;
    }
    // May be null: a tap then still returns true but sends nothing. The listener keeps the bare
    // pointer, so the bus has to outlive the group.
    engine::Bus* bus = p.scene;
    // One listener on the group: the overlapping pictures give one event per tap.
    group->onTap([bus](const engine::TouchEvent&) {
        if (bus) bus->dispatch(engine::Event("backgroundTapped", ""));
        return true;
    });
}

}  // namespace QV::Classes::Background
