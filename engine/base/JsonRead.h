#pragma once
// Checked reads of JSON that came from outside (replies, feeds, files). A value of the wrong
// type or a container of the wrong shape is absent: nothing here throws.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::jsonread {

// The member `key` of `obj`, or nullptr when `obj` is not an object or has no such member.
inline const nlohmann::json* member(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// A string only when the member is a string.
inline std::optional<std::string> str(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

inline std::string strOr(const nlohmann::json& obj, std::string_view key, std::string fallback = "") {
    auto s = str(obj, key);
    return s ? *s : std::move(fallback);
}

// A number only when the member is a number (integer or floating).
inline std::optional<double> num(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

inline double numOr(const nlohmann::json& obj, std::string_view key, double fallback = 0) {
    auto n = num(obj, key);
    return n ? *n : fallback;
}

// An integer only when the member is an integer that fits a long long, or a floating number
// with no fraction that fits one.
inline std::optional<long long> integer(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    if (!v) return std::nullopt;
    // An unsigned number past the signed range is no integer of this type.
    if (v->is_number_unsigned())
        return v->get<unsigned long long>() <= static_cast<unsigned long long>(LLONG_MAX)
                   ? std::optional<long long>(static_cast<long long>(v->get<unsigned long long>()))
                   : std::nullopt;
    if (v->is_number_integer()) return v->get<long long>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (d >= -9.2e18 && d <= 9.2e18 && static_cast<double>(static_cast<long long>(d)) == d)
            return static_cast<long long>(d);
    }
    return std::nullopt;
}

inline std::optional<bool> boolean(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

// The member when it is an object / an array, else nullptr.
inline const nlohmann::json* object(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    return v && v->is_object() ? v : nullptr;
}

inline const nlohmann::json* array(const nlohmann::json& obj, std::string_view key) {
    const auto* v = member(obj, key);
    return v && v->is_array() ? v : nullptr;
}

// Deeper nesting than this is refused: copying, comparing and writing JSON recurse once per
// level, and a file or reply of a few hundred thousand brackets would overflow the stack.
inline constexpr size_t kMaxDepth = 200;

// The deepest nesting of arrays and objects in JSON text, brackets inside strings aside.
inline size_t nestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Parses outside text without throwing; nullopt when it is not JSON or nests deeper than
// kMaxDepth.
inline std::optional<nlohmann::json> parse(std::string_view text) {
    if (nestingDepth(text) > kMaxDepth) return std::nullopt;
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace engine::jsonread
