#pragma once
// Not loaded by the running app; one particle emitter built from "images/particles/sd2.json", running to the right of and
// below the content centre from the moment it is set up.
#include "Classes/Component.h"
#include "engine/display/ParticleEmitter.h"

namespace Classes::Particles {

class PD1 : public Component {
public:
    static constexpr const char* kParams = "images/particles/sd2.json";
    static constexpr const char* kTexture = "images/particles/sd2.png";

    using Component::Component;
    void init(const Params& p) override;
    void start();

    std::shared_ptr<engine::ParticleEmitter> emitter;
};

}  // namespace Classes::Particles
