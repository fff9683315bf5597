#pragma once
// Notices when the window's display connection goes away (the X server ended, the session was
// logged out). Xlib's own answer to a broken connection ends the process from inside the
// library, skipping the app's exit; while a watch lives, the loss becomes a flag that the
// frame loop reads, so the run ends through its normal exit instead.
struct SDL_Window;

namespace engine {

class DisplayLossWatch {
public:
    // Watches the display of window. Where the window is not on X11, or the system's Xlib
    // cannot hand a loss back, nothing is watched and lost() stays false.
    explicit DisplayLossWatch(SDL_Window* window);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    bool watching() const { return display_ != nullptr; }
    bool lost() const { return lost_; }

private:
    using IOErrorHandler = int (*)(void* display);
    using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler handler);
    using ExitHandler = void (*)(void* display, void* userData);
    using SetExitHandler = void (*)(void* display, ExitHandler handler, void* userData);
    static void onLoss(void* display, void* self);

    void* library_ = nullptr;
    void* display_ = nullptr;
    SetIOErrorHandler setIOErrorHandler_ = nullptr;
    SetExitHandler setExitHandler_ = nullptr;
    IOErrorHandler previousIOErrorHandler_ = nullptr;
    bool lost_ = false;
};

// Ends the process at once, with success, once the run's exit has been delivered. After a loss
// the window and its display cannot be closed: Xlib ends the process from inside the library
// at the first call on a second, unwatched connection of the same display.
[[noreturn]] void endAfterDisplayLoss();

}  // namespace engine
