/*
 * Turns JSON parameters into short-lived images that move, resize and fade inside a group. The
 * parsed values are copied into an emitter, whose update first ages and moves the living
 * particles, then drops expired ones, then emits new ones from a fractional budget. Emission waits
 * for start(), and particles already out go on moving after stop(). A frame timer that holds the
 * emitter only weakly drives update.
 */
#include "display/ParticleEmitter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

namespace engine {

namespace {

// A key that is absent or not a number yields the fallback, so a malformed optional field never
// fails the parse.
double num(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

Color colour(const nlohmann::json& j, const std::string& stem, Color fallback) {
    return {static_cast<float>(num(j, (stem + "Red").c_str(), fallback.r)),
            static_cast<float>(num(j, (stem + "Green").c_str(), fallback.g)),
            static_cast<float>(num(j, (stem + "Blue").c_str(), fallback.b)),
            static_cast<float>(num(j, (stem + "Alpha").c_str(), fallback.a))};
}

}  // namespace

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value and becomes an
// error result. Only maxParticles is required.
EmitterParamsResult parseEmitterParams(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {std::nullopt, "emitter parameters are not a JSON object"};
    if (!j.contains("maxParticles") || !j["maxParticles"].is_number())
        return {std::nullopt, "emitter parameters lack maxParticles"};
    EmitterParams p;
    p.maxParticles = std::clamp(static_cast<int>(num(j, "maxParticles", 100)), 0, 2000);
    // A negative lifespan becomes 0, for which update computes a rate of 0 and emits nothing.
    p.lifespan = std::max(0.0, num(j, "particleLifespan", 1));
    p.lifespanVariance = num(j, "particleLifespanVariance", 0);
    p.angle = num(j, "angle", 90);
    p.angleVariance = num(j, "angleVariance", 0);
    p.speed = num(j, "speed", 100);
    p.speedVariance = num(j, "speedVariance", 0);
    p.gravityX = num(j, "gravityx", 0);
    p.gravityY = num(j, "gravityy", 0);
    p.startSize = num(j, "startParticleSize", 20);
    p.startSizeVariance = num(j, "startParticleSizeVariance", 0);
    p.finishSize = num(j, "finishParticleSize", 5);
    p.finishSizeVariance = num(j, "finishParticleSizeVariance", 0);
    p.startColor = colour(j, "startColor", p.startColor);
    p.startColorVariance = colour(j, "startColorVariance", p.startColorVariance);
    p.finishColor = colour(j, "finishColor", p.finishColor);
    p.finishColorVariance = colour(j, "finishColorVariance", p.finishColorVariance);
    p.sourceVarianceX = num(j, "sourcePositionVariancex", 0);
    p.sourceVarianceY = num(j, "sourcePositionVariancey", 0);
    p.duration = num(j, "duration", -1);
    p.emitterType = static_cast<int>(num(j, "emitterType", 0));
    if (j.contains("textureFileName") && j["textureFileName"].is_string()) p.textureFileName = j["textureFileName"];
    return {p, ""};
}

EmitterParamsResult loadEmitterParams(const std::filesystem::path& assetDir, const std::string& file) {
    std::ifstream in(assetDir / file, std::ios::binary);
    if (!in) return {std::nullopt, "emitter parameters \"" + file + "\" are missing"};
    std::stringstream ss;
    ss << in.rdbuf();
    auto r = parseEmitterParams(ss.str());
    if (!r) r.error = file + ": " + r.error;
    return r;
}

ParticleEmitter::ParticleEmitter(EmitterParams params, uint32_t seed) : params_(std::move(params)), rng_(seed) {}

// Uniform between base - variance and base + variance. A zero variance draws no random number, so
// which variances are set changes the sequence a seed gives.
double ParticleEmitter::vary(double base, double variance) {
    if (variance == 0) return base;
    return base + variance * std::uniform_real_distribution<double>(-1, 1)(rng_);
}

void ParticleEmitter::emitOne() {
    Particle p;
    // The floor keeps update from dividing age by zero: a lifespan of 1 with variance 2 can draw
    // -0.5, which becomes 0.01.
    p.life = std::max(0.01, vary(params_.lifespan, params_.lifespanVariance));
    p.age = 0;
    const double a = vary(params_.angle, params_.angleVariance) * std::numbers::pi / 180;
    const double s = vary(params_.speed, params_.speedVariance);
    p.vx = std::cos(a) * s;
    p.vy = -std::sin(a) * s;  // the files count y upwards; the stage counts it downwards
    p.size0 = std::max(0.0, vary(params_.startSize, params_.startSizeVariance));
    p.size1 = std::max(0.0, vary(params_.finishSize, params_.finishSizeVariance));
    auto varyColour = [this](Color c, Color v) {
        return Color{static_cast<float>(std::clamp(vary(c.r, v.r), 0.0, 1.0)),
                     static_cast<float>(std::clamp(vary(c.g, v.g), 0.0, 1.0)),
                     static_cast<float>(std::clamp(vary(c.b, v.b), 0.0, 1.0)),
                     static_cast<float>(std::clamp(vary(c.a, v.a), 0.0, 1.0))};
    };
    p.c0 = varyColour(params_.startColor, params_.startColorVariance);
    p.c1 = varyColour(params_.finishColor, params_.finishColorVariance);
    // The image is placed around the group's own origin, and the particle keeps a second reference
    // to it.
    p.image = newImage(this, params_.textureFileName, vary(0, params_.sourceVarianceX), vary(0, params_.sourceVarianceY),
                       p.size0, p.size0);
    p.image->name = "emitterParticle";
    // Opacity goes into the image's alpha alone; the tint's own alpha stays 1 here and in update.
    p.image->tint = Color{p.c0.r, p.c0.g, p.c0.b, 1};
    p.image->alpha = p.c0.a;
    particles_.push_back(std::move(p));
}

void ParticleEmitter::update(double dt) {
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a step already uses the new speed: from rest,
        // gravityY -100 and dt 0.1 give vy 10 and a move of 1 unit down.
        p.vx += params_.gravityX * dt;
        p.vy -= params_.gravityY * dt;
        auto& img = *p.image;
        img.x += p.vx * dt;
        img.y += p.vy * dt;
        // Clamped because a long frame can carry age past life before the particle is erased
        // below. Halfway, sizes 20 and 5 give 12.5.
        const double t = std::clamp(p.age / p.life, 0.0, 1.0);
        img.w = img.h = p.size0 + (p.size1 - p.size0) * t;
        auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
        img.tint = Color{mix(p.c0.r, p.c1.r), mix(p.c0.g, p.c1.g), mix(p.c0.b, p.c1.b), 1};
        img.alpha = mix(p.c0.a, p.c1.a);
    }
    // The predicate also takes the image out of the group; erasing the particle alone would leave
    // its picture there, no longer moving.
    std::erase_if(particles_, [this](const Particle& p) {
        if (p.age < p.life) return false;
        remove(p.image.get());
        return true;
    });
    if (!running_) return;
    elapsed_ += dt;
    // A negative duration never ends. The update that passes the duration emits nothing.
    if (params_.duration >= 0 && elapsed_ > params_.duration) {
        running_ = false;
        return;
    }
    // Fills the quota over one lifespan: 100 particles and 2 seconds give 50 a second, so a first
    // frame of 0.05 s adds 2.5, emits 2 and carries 0.5.
    const double rate = params_.lifespan > 0 ? params_.maxParticles / params_.lifespan : 0;
    pending_ += rate * dt;
    while (pending_ >= 1 && static_cast<int>(particles_.size()) < params_.maxParticles) {
        emitOne();
        pending_ -= 1;
    }
    // At the particle limit the budget would pile up and burst out once particles expire, so at
    // most one is carried over.
    if (pending_ > 1) pending_ = 1;
}

// The emitter comes back not running. With a null parent the returned pointer is its only owner.
std::shared_ptr<ParticleEmitter> newEmitter(Group* parent, Timers& timers, EmitterParams params, double x, double y,
                                            uint32_t seed) {
    auto e = std::make_shared<ParticleEmitter>(std::move(params), seed);
    e->x = x;
    e->y = y;
    if (parent) parent->insert(e);
    // Shared because the callback needs the handle, which is assigned only once onFrame has
    // returned.
    auto handle = std::make_shared<TimerHandle>();
    auto last = std::make_shared<double>(-1);
    std::weak_ptr<ParticleEmitter> weak = e;
    *handle = timers.onFrame([weak, handle, last, &timers](double now) {
        auto em = weak.lock();
        if (!em) {
            timers.cancel(*handle);
            return;
        }
        // Times are in milliseconds; the first call has no earlier one and steps by 0, and 1000
        // followed by 1016 gives 0.016.
        double dt = *last < 0 ? 0 : (now - *last) / 1000.0;
        *last = now;
        em->update(dt);
    });
    return e;
}

}  // namespace engine
