#pragma once
// Builds the settings record `ztSettings` at start: loads the box "settings", derives the
// platform, starts the usage analytics, writes constants, defaults and resets, saves, and
// sets the screen globals.
class App;

namespace Classes {

void keysettings(App& app);

}  // namespace Classes
