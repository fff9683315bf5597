#include "QV/Classes/Screens/ChildSlots.h"

#include "QV/QVGlobals.h"

namespace QV::Classes::Screens {

namespace {
constexpr size_t kAvatarSlot = 2;

nlohmann::json* entryAt(engine::Box& qv, size_t index) {
    if (!qv.has("childrensObjects") || !qv["childrensObjects"].is_array()) return nullptr;
    auto& list = qv["childrensObjects"];
    if (index >= list.size() || !list[index].is_array()) return nullptr;
    return &list[index];
}
}  // namespace

size_t childCount(const engine::Box& qv) {
    if (!qv.has("childrensObjects") || !qv.at("childrensObjects").is_array()) return 0;
    return qv.at("childrensObjects").size();
}

std::optional<size_t> activeChildIndex(const engine::Box& qv) {
    if (!activeChildEntry(qv)) return std::nullopt;
    // activeChildEntry reads an unset activeChild as the first entry.
    if (!qv.has("activeChild") || !qv.at("activeChild").is_number()) return 0;
    return static_cast<size_t>(qv.at("activeChild").get<double>()) - 1;
}

bool fillMissingAvatar(engine::Box& qv, size_t index) {
    auto* entry = entryAt(qv, index);
    if (!entry) return false;
    if (entry->size() > kAvatarSlot && !(*entry)[kAvatarSlot].is_null()) return false;
    while (entry->size() <= kAvatarSlot) entry->push_back(nullptr);
    (*entry)[kAvatarSlot] = 1;
    return true;
}

bool setAvatarNumber(engine::Box& qv, size_t index, int avatar) {
    auto* entry = entryAt(qv, index);
    if (!entry) return false;
    while (entry->size() <= kAvatarSlot) entry->push_back(nullptr);
    (*entry)[kAvatarSlot] = avatar;
    return true;
}

}  // namespace QV::Classes::Screens
