#pragma once
// Not loaded by the running app; the on-screen debug console: captures printed lines, shows the newest over the screen on
// request, writes them with a device report to "skrivlo.txt", and offers a memory bar and
// screen captures. Built only into debug and test builds.
#ifdef PEMDOR_DEBUG_TOOLS
#include "engine/display/Display.h"
#include "engine/event/Bus.h"
#include "engine/time/Timers.h"

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class App;

namespace Classes::Utils {

class _skrivlo {
public:
    using Values = std::vector<std::optional<std::string>>;
    using PrintFn = std::function<void(const Values&)>;
    using Colour = std::array<int, 4>;
    using PartialColour = std::array<std::optional<int>, 4>;
    struct ButtonColours {
        PartialColour default_, over, label;
    };
    struct Date {
        int year, month, day;
    };
    struct Attachment {
        std::string folder, filename, type;
    };
    struct Options {
        double btnX = 8, btnY = 8;
        std::string activationMethod = "button";
        int numTouches = 3;
        double refresh = 0;
        int maxDisplay = 30;
        int bgAlpha = 200;
        ButtonColours colorLog, colorMenu;
        PartialColour colorText;
        std::vector<std::string> activate;
        std::optional<Date> endDate;
        std::optional<std::string> email;
        std::vector<Attachment> attach;
    };

    // Reads the device report and the load time; `previous` is the print in place now.
    _skrivlo(App& app, PrintFn previous);
    ~_skrivlo();
    _skrivlo(const _skrivlo&) = delete;
    _skrivlo& operator=(const _skrivlo&) = delete;

    // Builds the console unless its end date has passed; returns the print to use.
    PrintFn init(const Options& options);
    void clean();

    void capture(const Values& values);
    void openLog();
    void refreshLog();
    void closeLog();
    void saveLog();
    void deleteLog();
    void measureMemory();
    // The platform's low-memory warning.
    void lowMemory();

    bool active() const { return active_; }
    bool viewOpen() const { return viewOpen_; }
    const std::vector<std::string>& appFile() const { return appFile_; }
    const std::string& viewText() const { return viewText_; }
    std::filesystem::path logFile() const;
    const Options& options() const { return opt_; }
    double usedMem = 0, texMem = 0;
    bool gotPic = false;
    engine::GroupPtr group = std::make_shared<engine::Group>();

private:
    bool has(const std::string& feature) const;
    void build();
    std::shared_ptr<engine::Group> makeButton(engine::Group* parent, const std::string& label, double w, double h,
                                              double radius, double fontSize, const ButtonColours& c,
                                              std::function<void()> onRelease);
    void menuAction(const std::string& name);
    void takeCapture();
    void print(const std::string& line);

    App& app_;
    PrintFn previous_, current_;
    Options opt_;
    std::time_t loadedAt_;
    std::string model_, environment_, platformName_, platformVersion_, architecture_, maxTexture_;
    bool active_ = false, viewOpen_ = false, opening_ = false;
    std::vector<std::string> appFile_;
    std::string viewText_;
    std::shared_ptr<engine::Rect> backdrop_, swipePad_, capScreen_;
    std::shared_ptr<engine::Group> btnLog_, btnMenuGroup_, textBox_;
    std::shared_ptr<engine::Text> memoryBar_;
    std::vector<int> swipeTouches_;
    std::optional<double> swipeArmY_;
    double captureStartY_ = 0;
    int captures_ = 0;
    engine::ListenerHandle lowMemoryListener_, exitListener_;
    engine::TimerHandle raiseTimer_, memoryTimer_, refreshTimer_;
};

}  // namespace Classes::Utils
#endif
