// Starts the app in a window on the main menu.
#include "App.h"

int main() {
    AppOptions opt;
    opt.engine.headless = false;
    opt.config = AppConfig::fromEnvironment();
    opt.engine.platform.systemName = opt.config.systemName;
    opt.engine.platform.openUrlsOnDesktop = true;
    App app(std::move(opt));
    app.start();
    return app.engine().run();
}
