#include "backend/sdl/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace engine {

namespace {
// Xlib calls two handlers on a broken connection: the process-wide one, whose default prints
// and ends the process, and then the display's exit handler. Both must return for the run to
// go on to its own exit; the frame loop reports the loss itself.
int returnFromIOError(void*) { return 0; }
// Once the connection is gone, the last calls on the display (closing the window and the
// display) meet the broken connection again; they must not end the process either.
void ignoreLoss(void*, void*) {}
}  // namespace

DisplayLossWatch::DisplayLossWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    // SDL loads Xlib itself; bind to that same copy, never load a second one.
    library_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library_) return;
    setIOErrorHandler_ = reinterpret_cast<SetIOErrorHandler>(dlsym(library_, "XSetIOErrorHandler"));
    // Without a per-display exit handler (Xlib before 1.7), Xlib ends the process whatever
    // the process-wide handler does; then it is left as it is.
    setExitHandler_ = reinterpret_cast<SetExitHandler>(dlsym(library_, "XSetIOErrorExitHandler"));
    if (!setIOErrorHandler_ || !setExitHandler_) {
        dlclose(library_);
        library_ = nullptr;
        return;
    }
    display_ = info.info.x11.display;
    setExitHandler_(display_, &DisplayLossWatch::onLoss, this);
    previousIOErrorHandler_ = setIOErrorHandler_(&returnFromIOError);
#else
    (void)window;
#endif
}

DisplayLossWatch::~DisplayLossWatch() {
    if (!display_) return;
    if (lost_) {
        setExitHandler_(display_, &ignoreLoss, nullptr);
    } else {
        // A live display gets Xlib's own handling back.
        setExitHandler_(display_, nullptr, nullptr);
        setIOErrorHandler_(previousIOErrorHandler_);
    }
    dlclose(library_);
}

void endAfterDisplayLoss() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void DisplayLossWatch::onLoss(void*, void* self) { static_cast<DisplayLossWatch*>(self)->lost_ = true; }

}  // namespace engine
