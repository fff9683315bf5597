#pragma once
// The one logging function: prints a line to stderr and keeps it for whoever reads the log
// (the tests, a debug console). Callers never pass passwords, tokens or keys.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Logger {
public:
    void log(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    void setEcho(bool on) { echo_ = on; }
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    size_t count(const std::string& needle) const;

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
    std::function<void(const std::string&)> sink_;
};

}  // namespace engine
