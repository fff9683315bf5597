#pragma once
// A particle emitter built from a parameter file in the particle-designer JSON format
// (maxParticles, particleLifespan, angle, speed, gravityx/y, start/finish sizes and colours,
// their variances, sourcePositionVariancex/y, duration, textureFileName). Each particle is an
// image of the texture in the emitter's group, moved frame by frame. Only the gravity kind of
// emitter (emitterType 0) is run; the radial kind is read and run as gravity.
#include "display/Display.h"
#include "time/Timers.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

struct EmitterParams {
    int maxParticles = 100;
    double lifespan = 1, lifespanVariance = 0;  // seconds
    double angle = 90, angleVariance = 0;       // degrees, 90 upwards
    double speed = 100, speedVariance = 0;      // units per second
    double gravityX = 0, gravityY = 0;          // units per second squared (y up, as the files give it)
    double startSize = 20, startSizeVariance = 0, finishSize = 5, finishSizeVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double duration = -1;  // seconds; -1 for ever
    int emitterType = 0;
    std::string textureFileName;
};

struct EmitterParamsResult {
    std::optional<EmitterParams> params;
    std::string error;
    explicit operator bool() const { return params.has_value(); }
};

EmitterParamsResult parseEmitterParams(const std::string& text);
EmitterParamsResult loadEmitterParams(const std::filesystem::path& assetDir, const std::string& file);

class ParticleEmitter : public Group {
public:
    ParticleEmitter(EmitterParams params, uint32_t seed);
    const EmitterParams& params() const { return params_; }
    void start() { running_ = true; elapsed_ = 0; }
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // Moves the particles by dt seconds and emits new ones while running.
    void update(double dtSeconds);
    size_t liveParticles() const { return particles_.size(); }

private:
    struct Particle {
        std::shared_ptr<Image> image;
        double vx, vy, age, life, size0, size1;
        Color c0, c1;
    };
    double vary(double base, double variance);
    void emitOne();

    EmitterParams params_;
    std::mt19937 rng_;
    std::vector<Particle> particles_;
    bool running_ = false;
    double elapsed_ = 0, pending_ = 0;
};

// Makes an emitter in parent at (x, y), driven by timers for as long as it exists.
std::shared_ptr<ParticleEmitter> newEmitter(Group* parent, Timers& timers, EmitterParams params, double x, double y,
                                            uint32_t seed);

}  // namespace engine
