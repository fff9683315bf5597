#pragma once
// Not loaded by the running app; the standards screen's home button: the breathing home button that always leads to the
// subject menu.
#include "Classes/Game/HomeBtn.h"

namespace Classes::CommonCore {

class HomeBtn : public Game::HomeBtn {
public:
    explicit HomeBtn(App& app) : Game::HomeBtn(app, "scenelevelmenu") {}
    // How far the breathing has gone: the width grows by it, the height shrinks by 2.5 times it.
    double pulse() const { return breathing_.p; }
};

}  // namespace Classes::CommonCore
