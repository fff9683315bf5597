#pragma once
// An event as the buses carry it: a name ("onGameState"), a phase ("questionFinished") and
// free-form fields.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

using Json = nlohmann::json;

struct Event {
    std::string name;
    std::string phase;
    Json fields = Json::object();

    Event() = default;
    Event(std::string n, std::string p, Json f = Json::object())
        : name(std::move(n)), phase(std::move(p)), fields(f.is_object() ? std::move(f) : Json::object()) {}

    bool has(const std::string& key) const { return fields.contains(key); }
    std::string str(const std::string& key, const std::string& fallback = "") const;
    double num(const std::string& key, double fallback = 0) const;
};

}  // namespace engine
