#pragma once
// Not loaded by the running app; readers of everything the second family front end takes from outside: the back end's
// replies, the recommendation feed and the front end's own text files. Each reads through
// checked accessors and never throws; a value of the wrong type or a container of the wrong
// shape gives nothing, and `fault` says in a few words what was wrong (empty when the input
// had the right shape, even when it reports a failure such as a refused sign-in).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindarvelAssets::readers {

// The longest reply, feed or file any reader takes; longer input is refused whole.
inline constexpr size_t kMaxInputBytes = 1 << 20;

// "/user/login": the parent id.
struct LoginReply {
    std::optional<std::string> userId;
    std::string fault;
};
LoginReply readLoginReply(std::string_view body);

// "/user/register": the new parent id, or the back end's word that the user name is taken.
struct RegisterReply {
    std::optional<std::string> id;
    bool userNameExists = false;
    std::string fault;
};
RegisterReply readRegisterReply(std::string_view body);

// "/child/add": the new child's id.
struct IdReply {
    std::optional<std::string> id;
    std::string fault;
};
IdReply readChildAddReply(std::string_view body);

// "/user/get/": the parent record.
struct ParentRecord {
    std::string userName, email;
};
struct ParentReply {
    std::optional<ParentRecord> parent;
    std::string fault;
};
ParentReply readParentReply(std::string_view body);

// One child as the front end keeps it: the three lines of "childRegistered.txt".
struct ChildRecord {
    std::string childName, birthday, avatar;
};

// "/child/list": the last child of the list, no child at all, or a failure.
struct ChildListReply {
    enum class Kind { Child, NoChild, Failed } kind = Kind::Failed;
    ChildRecord child;
    std::string fault;
};
ChildListReply readChildListReply(std::string_view body);

// The recommendation feed.
struct FeedApp {
    std::string iconUrl, category, name, description, price, itunesUrl, googleplayUrl;
    bool featured = false;
};
struct FeedBlock {
    std::string imageUrl, linkUrl;
};
struct Feed {
    // The apps from "app1" on, up to the first missing number; members of the wrong shape
    // are left out.
    std::vector<FeedApp> apps;
    // accBlock1, accBlock2, statsBlock1, statsBlock2, as far as the feed has them.
    std::map<std::string, FeedBlock> blocks;
    // What was left out, in a few words; empty when nothing was.
    std::string fault;
};
// The feed, when the text is a JSON object; nothing (and a fault) otherwise.
std::optional<Feed> readFeed(std::string_view text, std::string* fault = nullptr);

// The lines of a text file: joined by "\n", no line end after the last.
std::vector<std::string> splitLines(std::string_view raw);

// "savedTime.txt": the stored play-time total in whole seconds.
struct SavedTime {
    std::optional<long long> seconds;
    std::string fault;
};
SavedTime readSavedTime(std::string_view raw);

// An answer-count file: right answers, then total answers.
struct Counts {
    long long right = 0, total = 0;
};
struct CountsRead {
    std::optional<Counts> counts;
    std::string fault;
};
CountsRead readCounts(std::string_view raw);

// "childRegistered.txt". A missing line reads as empty text; an avatar line that is not a
// plain number is left out.
struct ChildFile {
    ChildRecord child;
    std::string fault;
};
ChildFile readChildFile(std::string_view raw);

// The largest count or total the front end keeps; larger numbers are of the wrong shape.
inline constexpr long long kMaxCount = 1'000'000'000'000LL;

// An avatar number as the pages draw it: digits only, 1 to 99.
bool isAvatarNumber(std::string_view text);

}  // namespace quindarvelAssets::readers
