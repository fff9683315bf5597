/*
 * Reads typed values out of an event's JSON fields; a key that is absent or holds another type
 * yields the caller's fallback, without throwing or converting.
 */
#include "event/Event.h"

namespace engine {

std::string Event::str(const std::string& key, const std::string& fallback) const {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

double Event::num(const std::string& key, double fallback) const {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

}  // namespace engine
