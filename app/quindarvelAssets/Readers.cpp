/*
 * Turns the back end's replies, the recommendation feed and the small saved files into typed
 * records. Problems come back as fault text beside whatever could be read, so a caller has to look
 * at both. JSON replies pass through parseBody and the member helpers, while saved files are cut
 * by splitLines and their numbers checked by wholeNumber. Input over kMaxInputBytes is refused
 * before it is parsed or split.
 */
#include "quindarvelAssets/Readers.h"

#include "engine/base/JsonRead.h"

#include <charconv>

namespace quindarvelAssets::readers {

namespace {
using Json = nlohmann::json;
namespace jr = engine::jsonread;

std::optional<Json> parseBody(std::string_view body, std::string& fault) {
    if (body.size() > kMaxInputBytes) {
        fault = "too large";
        return std::nullopt;
    }
    auto j = jr::parse(body);
    if (!j) fault = "not JSON";
    return j;
}

// A reply body that must be one JSON object.
std::optional<Json> parseObjectBody(std::string_view body, std::string& fault) {
    auto j = parseBody(body, fault);
    if (j && !j->is_object()) {
        fault = "not an object";
        return std::nullopt;
    }
    return j;
}

// A member that must be text when present: nullopt and a fault when it is something else.
// Absent reads as empty text.
bool textMember(const Json& obj, std::string_view key, std::string& out, std::string& fault) {
    // A missing member is no fault, so callers that need a value must test for empty text
    // themselves, as idMember does.
    if (!jr::member(obj, key)) {
        out.clear();
        return true;
    }
    auto s = jr::str(obj, key);
    if (!s) {
        fault = std::string(key) + " is not text";
        return false;
    }
    out = std::move(*s);
    return true;
}

// A non-empty text member: the id members of the replies.
std::optional<std::string> idMember(const Json& obj, std::string_view key, std::string& fault) {
    std::string v;
    // Nothing comes back in two cases: a member of the wrong type sets the fault, while a missing
    // or empty one leaves it as it was. readRegisterReply depends on that difference.
    if (!textMember(obj, key, v, fault) || v.empty()) return std::nullopt;
    return v;
}

// Digits only, within kMaxCount.
std::optional<long long> wholeNumber(std::string_view line) {
    // Checking for digits first refuses "-5", which from_chars would accept. Leading zeros pass,
    // so "007" reads as 7.
    if (line.empty() || line.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    long long v = 0;
    auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // ec catches a run of digits too long for a long long, before the limit is compared.
    if (ec != std::errc() || p != line.data() + line.size() || v > kMaxCount) return std::nullopt;
    return v;
}

void addFault(std::string& faults, const std::string& one) {
    if (!faults.empty()) faults += "; ";
    faults += one;
}
}  // namespace

bool isAvatarNumber(std::string_view text) {
    auto v = wholeNumber(text);
    // The length test refuses padded forms such as "001", while "07" still passes. "0" and "00"
    // fail the lower bound.
    return v && *v >= 1 && *v <= 99 && text.size() <= 2;
}

LoginReply readLoginReply(std::string_view body) {
    LoginReply r;
    auto j = parseObjectBody(body, r.fault);
    if (!j) return r;
    r.userId = idMember(*j, "userId", r.fault);
    return r;
}

RegisterReply readRegisterReply(std::string_view body) {
    RegisterReply r;
    auto j = parseObjectBody(body, r.fault);
    if (!j) return r;
    r.id = idMember(*j, "_id", r.fault);
    // The error member is read only when the id is absent or empty without a fault.
    // {"error":"UserNameExists"} therefore sets userNameExists, and an id of the wrong type stops
    // here with its fault.
    if (r.id || !r.fault.empty()) return r;
    std::string error;
    if (textMember(*j, "error", error, r.fault)) r.userNameExists = error == "UserNameExists";
    return r;
}

IdReply readChildAddReply(std::string_view body) {
    IdReply r;
    auto j = parseObjectBody(body, r.fault);
    if (!j) return r;
    r.id = idMember(*j, "_id", r.fault);
    return r;
}

ParentReply readParentReply(std::string_view body) {
    ParentReply r;
    auto j = parseObjectBody(body, r.fault);
    if (!j) return r;
    // The id only proves that the reply is a parent record; its value is not kept. Missing name or
    // email members read as empty text.
    if (!idMember(*j, "_id", r.fault)) return r;
    ParentRecord p;
    if (!textMember(*j, "userName", p.userName, r.fault) || !textMember(*j, "email", p.email, r.fault)) return r;
    r.parent = std::move(p);
    return r;
}

// Reads the list of children and keeps the last object in it. For [{A}, 5, {B}] the child is B and
// the fault notes one element left out, so a fault can accompany a good child.
ChildListReply readChildListReply(std::string_view body) {
    using Kind = ChildListReply::Kind;
    ChildListReply r;
    auto j = parseBody(body, r.fault);
    if (!j) return r;
    if (j->is_object()) {
        // An object is the back end's error, or (without one) an account with no child.
        r.kind = jr::member(*j, "error") ? Kind::Failed : Kind::NoChild;
        return r;
    }
    if (!j->is_array()) {
        r.fault = "not a list";
        return r;
    }
    // Points into j, which must stay alive until the child's members have been copied.
    const Json* last = nullptr;
    size_t skipped = 0;
    for (const Json& e : *j) {
        if (e.is_object())
            last = &e;
        else
            ++skipped;
    }
    if (skipped) r.fault = std::to_string(skipped) + " element(s) that are not objects left out";
    // An empty list, or one holding no objects, counts as an account without a child.
    if (!last) {
        r.kind = Kind::NoChild;
        return r;
    }
    // A separate string, because textMember overwrites its fault and r.fault may already hold the
    // note about skipped elements.
    std::string fault;
    ChildRecord c;
    if (!textMember(*last, "childName", c.childName, fault) || !textMember(*last, "birthday", c.birthday, fault)) {
        addFault(r.fault, fault);
        return r;
    }
    // The avatar may arrive as a number or as text: 7 and "7" both end as "7".
    if (auto n = jr::integer(*last, "avatarId")) {
        c.avatar = std::to_string(*n);
    } else if (!textMember(*last, "avatarId", c.avatar, fault)) {
        addFault(r.fault, fault);
        return r;
    }
    // Must come before the check below, which refuses empty text; a child without an avatar gets
    // the first one.
    if (c.avatar.empty()) c.avatar = "1";
    if (!isAvatarNumber(c.avatar)) {
        addFault(r.fault, "avatarId is not an avatar number");
        return r;
    }
    r.kind = Kind::Child;
    r.child = std::move(c);
    return r;
}

// Returns nothing only when the text as a whole is unusable. A damaged app or block is left out
// and named in feed.fault, and the rest is kept.
std::optional<Feed> readFeed(std::string_view text, std::string* faultOut) {
    std::string fault;
    auto j = parseBody(text, fault);
    if (j && !j->is_object()) fault = "not an object";
    if (!j || !j->is_object()) {
        if (faultOut) *faultOut = fault;
        return std::nullopt;
    }
    Feed feed;
    if (const Json* apps = jr::object(*j, "AppsFeed")) {
        for (int i = 1;; ++i) {
            std::string key = "app" + std::to_string(i);
            const Json* a = jr::member(*apps, key);
            // Numbering must have no gaps: with app1, app2 and app4 the loop ends at app3 and app4
            // is never read. A damaged entry does not end it.
            if (!a) break;
            if (!a->is_object()) {
                addFault(feed.fault, key + " is not an object");
                continue;
            }
            FeedApp app;
            std::string f;
            // The chain stops at the first bad member, so f names that one.
            bool ok = textMember(*a, "iconUrl", app.iconUrl, f) && textMember(*a, "category", app.category, f) &&
                      textMember(*a, "name", app.name, f) && textMember(*a, "description", app.description, f) &&
                      textMember(*a, "itunesUrl", app.itunesUrl, f) &&
                      textMember(*a, "googleplayUrl", app.googleplayUrl, f);
            if (ok) {
                // A price is shown as given: text, or a number in its shortest decimal form.
                if (const Json* p = jr::member(*a, "price"); p && p->is_number())
                    app.price = p->dump();
                else
                    ok = textMember(*a, "price", app.price, f);
            }
            if (!ok) {
                addFault(feed.fault, key + ": " + f);
                continue;
            }
            const Json* featured = jr::member(*a, "featured");
            // Missing, null and false mean not featured. Any other value counts as featured, even
            // 0 or empty text, since JSON values of different kinds compare unequal.
            app.featured = featured && !featured->is_null() && *featured != false;
            feed.apps.push_back(std::move(app));
        }
    } else if (jr::member(*j, "AppsFeed")) {
        addFault(feed.fault, "AppsFeed is not an object");
    }
    if (const Json* meta = jr::object(*j, "metaSettings")) {
        // Only these four blocks are looked up. One that is missing or damaged has no entry in
        // feed.blocks.
        for (const char* name : {"accBlock1", "accBlock2", "statsBlock1", "statsBlock2"}) {
            const Json* b = jr::member(*meta, name);
            if (!b) continue;
            FeedBlock block;
            std::string f;
            if (!b->is_object()) {
                addFault(feed.fault, std::string(name) + " is not an object");
                continue;
            }
            if (!textMember(*b, "imageUrl", block.imageUrl, f) || !textMember(*b, "linkUrl", block.linkUrl, f)) {
                addFault(feed.fault, std::string(name) + ": " + f);
                continue;
            }
            feed.blocks[name] = std::move(block);
        }
    } else if (jr::member(*j, "metaSettings")) {
        addFault(feed.fault, "metaSettings is not an object");
    }
    if (faultOut) *faultOut = feed.fault;
    return feed;
}

// There is always at least one line, so callers may read lines[0] even for empty input. "3\n10\n"
// gives "3", "10" and a last empty line.
std::vector<std::string> splitLines(std::string_view raw) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = raw.find('\n', start);
        lines.emplace_back(raw.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

SavedTime readSavedTime(std::string_view raw) {
    SavedTime r;
    if (raw.size() > kMaxInputBytes) {
        r.fault = "too large";
        return r;
    }
    auto lines = splitLines(raw);
    // An empty file or first line means zero seconds, not a fault; later lines are not looked at.
    if (lines[0].empty()) {
        r.seconds = 0;
        return r;
    }
    r.seconds = wholeNumber(lines[0]);
    if (!r.seconds) r.fault = "line 1 is not a whole number of seconds";
    return r;
}

CountsRead readCounts(std::string_view raw) {
    CountsRead r;
    if (raw.size() > kMaxInputBytes) {
        r.fault = "too large";
        return r;
    }
    auto lines = splitLines(raw);
    Counts c;
    for (size_t i = 0; i < 2; ++i) {
        // A file with one line is read as if its second were empty, and an empty line leaves that
        // count at its default. "3\n10" gives right 3 and total 10.
        std::string_view line = i < lines.size() ? std::string_view(lines[i]) : std::string_view();
        if (line.empty()) continue;
        auto v = wholeNumber(line);
        if (!v) {
            r.fault = "line " + std::to_string(i + 1) + " is not a count";
            return r;
        }
        (i == 0 ? c.right : c.total) = *v;
    }
    // Set only after both lines have passed, so a bad second line also withholds a good first one.
    r.counts = c;
    return r;
}

ChildFile readChildFile(std::string_view raw) {
    ChildFile r;
    if (raw.size() > kMaxInputBytes) {
        r.fault = "too large";
        return r;
    }
    auto lines = splitLines(raw);
    // Pads short files with empty lines so the three reads below stay in range; extra lines are
    // ignored.
    lines.resize(std::max<size_t>(lines.size(), 3));
    r.child = {lines[0], lines[1], lines[2]};
    if (!r.child.avatar.empty() && !isAvatarNumber(r.child.avatar)) {
        r.fault = "line 3 is not an avatar number";
        // Only the avatar is dropped; the first two lines are still returned along with the fault.
        r.child.avatar.clear();
    }
    return r;
}

}  // namespace quindarvelAssets::readers
