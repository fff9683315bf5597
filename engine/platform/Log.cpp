#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Logger::log(const std::string& line) {
    // Bounded so a long run does not grow without end.
    if (lines_.size() >= 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
    lines_.push_back(line);
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (sink_) sink_(line);
}

size_t Logger::count(const std::string& needle) const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

}  // namespace engine
