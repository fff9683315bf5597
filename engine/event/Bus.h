#pragma once
// Synchronous event bus. Listeners may add or remove listeners, or dispatch again, while a
// dispatch runs; a listener removed mid-dispatch is not called afterwards.
#include "event/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Bus;

// Unregisters its listener when destroyed (or on reset). Move-only.
class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(ListenerHandle&& o) noexcept : entry_(std::move(o.entry_)) {}
    ListenerHandle& operator=(ListenerHandle&& o) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ~ListenerHandle() { reset(); }

    void reset();
    bool active() const;

private:
    friend class Bus;
    struct Entry;
    explicit ListenerHandle(std::shared_ptr<Entry> e) : entry_(std::move(e)) {}
    std::shared_ptr<Entry> entry_;
};

class Bus {
public:
    using Listener = std::function<void(const Event&)>;

    explicit Bus(std::string label = "") : label_(std::move(label)) {}
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Listens to events of one name; an empty name listens to every event.
    [[nodiscard]] ListenerHandle listen(const std::string& eventName, Listener fn);
    void dispatch(const Event& e);
    void dispatch(const std::string& name, const std::string& phase, Json fields = Json::object()) {
        dispatch(Event(name, phase, std::move(fields)));
    }

    size_t listenerCount() const;
    size_t listenerCount(const std::string& eventName) const;
    const std::string& label() const { return label_; }

private:
    friend class ListenerHandle;
    void compact();

    std::string label_;
    std::vector<std::shared_ptr<ListenerHandle::Entry>> entries_;
    int dispatchDepth_ = 0;
};

struct ListenerHandle::Entry {
    std::string name;
    Bus::Listener fn;
    Bus* bus = nullptr;
    bool alive = true;
};

}  // namespace engine
