#pragma once
// Not loaded by the running app; sets up the debug console with the build's settings and makes its print the app's print.
// Built only into debug and test builds; nothing in the app sets it up.
#ifdef PEMDOR_DEBUG_TOOLS
#include "Classes/Utils/_skrivlo.h"

#include <memory>

namespace Classes::Utils {

class skrivlo {
public:
    explicit skrivlo(App& app);
    ~skrivlo();
    skrivlo(const skrivlo&) = delete;
    skrivlo& operator=(const skrivlo&) = delete;

    static _skrivlo::Options settings();
    // What the app prints through while this is set up.
    _skrivlo::PrintFn print;
    _skrivlo& console() { return *console_; }

private:
    App& app_;
    std::unique_ptr<_skrivlo> console_;
    int ticks_ = 0;
};

}  // namespace Classes::Utils
#endif
