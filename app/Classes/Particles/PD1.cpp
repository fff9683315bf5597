/*
 * Loads the emitter's parameters, builds the emitter from them and starts it; if loading fails, a
 * placeholder image stands at the same spot and emitter stays null.
 */
#include "Classes/Particles/PD1.h"

#include "App.h"

namespace Classes::Particles {

void PD1::init(const Params& p) {
    Component::init(p);
    group->isVisible = true;
    auto r = engine::loadEmitterParams(app_.engine().options().assetDir, kParams);
    if (!r) {
        // Without its parameters the emitter shows the texture where it would have run.
        app_.log("PD1: " + r.error);
        engine::newImage(group.get(), kTexture, app_.screen.dW / 2 + 250, app_.screen.dH / 2 + 100, 32, 32)->name =
            "emitterPlaceholder";
        return;
    }
    // Replaces whatever texture the loaded parameters name.
    r.params->textureFileName = kTexture;
    emitter = engine::newEmitter(group.get(), app_.timers(), *r.params, app_.screen.dW / 2 + 250,
                                 app_.screen.dH / 2 + 100, static_cast<uint32_t>(app_.randomInt(1, 1 << 30)));
    emitter->name = "sd2Emitter";
    start();
}

void PD1::start() {
    // After a failed load there is no emitter, and the call does nothing.
    if (emitter) emitter->start();
}

}  // namespace Classes::Particles
