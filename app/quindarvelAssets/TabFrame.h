#pragma once
// Not loaded by the running app; the frame the three tab pages share: backdrop, tab bar, child header, logo, home button,
// promotion blocks, press-and-release buttons, and the age rule of the child header.
#include "quindarvelAssets/Page.h"

#include "quindarvelAssets/Readers.h"

#include <functional>
#include <optional>
#include <string>

namespace quindarvelAssets {

enum class Tab { LearningInfo, Recommended, AccountInfo };

// Whole years from a birthday line: its last two digits, 95 to 99 the 1990s, the rest the
// 2000s, against the current year's last two digits. None when the line is not a number.
std::optional<int> ageFromBirthday(const std::string& line, int currentYear);

class TabPage : public Page {
public:
    TabPage(Quindarvel& router, Tab tab, const std::string& background);

protected:
    void childHeader();
    void logoAndHome();
    // A block of the saved feed's metaSettings, when its picture is in the caches folder.
    void promotionBlock(const std::string& block, double cx, double cy);
    std::shared_ptr<engine::Group> pressButton(const std::string& normal, const std::string& pressed, double cx,
                                               double cy, double w, double h, std::function<void()> onRelease,
                                               std::function<void()> onBegin = {});
    // A picture of the caches folder, or null when it is not there.
    std::shared_ptr<engine::Image> cachedImage(engine::Group* parent, const std::string& name, double cx, double cy,
                                               double w, double h);
    std::string ageText(const std::string& birthday) const;
    // The stored child, when "childRegistered.txt" exists.
    std::optional<readers::ChildRecord> child();
    // The saved feed, when "reccomendedData.txt" exists and is a feed.
    std::optional<readers::Feed> feed_;
    double W, H;
};

}  // namespace quindarvelAssets
