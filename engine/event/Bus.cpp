#include "event/Bus.h"

#include <algorithm>

namespace engine {

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& o) noexcept {
    if (this != &o) {
        reset();
        entry_ = std::move(o.entry_);
    }
    return *this;
}

void ListenerHandle::reset() {
    if (!entry_) return;
    entry_->alive = false;
    entry_->fn = nullptr;
    if (entry_->bus) entry_->bus->compact();
    entry_.reset();
}

bool ListenerHandle::active() const { return entry_ && entry_->alive && entry_->bus; }

Bus::~Bus() {
    for (auto& e : entries_) e->bus = nullptr;
}

ListenerHandle Bus::listen(const std::string& eventName, Listener fn) {
    auto e = std::make_shared<ListenerHandle::Entry>();
    e->name = eventName;
    e->fn = std::move(fn);
    e->bus = this;
    entries_.push_back(e);
    return ListenerHandle(e);
}

void Bus::dispatch(const Event& e) {
    // Iterate over a snapshot so listeners added during the dispatch wait for the next one,
    // and check liveness so a listener removed during the dispatch is skipped.
    auto snapshot = entries_;
    ++dispatchDepth_;
    for (auto& entry : snapshot) {
        if (!entry->alive) continue;
        if (!entry->name.empty() && entry->name != e.name) continue;
        auto fn = entry->fn;  // the listener may reset its own handle while running
        if (fn) fn(e);
    }
    --dispatchDepth_;
    compact();
}

void Bus::compact() {
    if (dispatchDepth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& x) { return !x->alive; }),
                   entries_.end());
}

size_t Bus::listenerCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& x) { return x->alive; });
}

size_t Bus::listenerCount(const std::string& eventName) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const auto& x) { return x->alive && x->name == eventName; });
}

}  // namespace engine
