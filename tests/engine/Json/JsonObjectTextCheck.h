#pragma once

#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Json/JsonObjectText.h"

namespace Engine::Testing {

// Empty when quick is reference with every value of a member named key that is an object
// held as an ObjectTextValue of that object's DumpJson text (the kinds of numbers compared
// too; an empty key: no such values); else where and how they differ.
inline std::string ObjectTextDifference(const Json& quick, const Json& reference, std::string_view key, const std::string& at = "$") {
    if (quick.type() != reference.type()) return at + ": " + quick.type_name() + " against " + reference.type_name();
    if (quick.is_object()) {
        if (quick.size() != reference.size()) return at + ": member counts differ";
        for (auto x = quick.begin(), y = reference.begin(); x != quick.end(); ++x, ++y) {
            if (x.key() != y.key()) return at + ": key " + x.key() + " against " + y.key();
            const std::string place = at + "." + x.key();
            if (!key.empty() && x.key() == key && y->is_object()) {
                const std::optional<std::string_view> text = ObjectTextOf(*x);
                if (!text) return place + ": not held as text";
                if (*text != DumpJson(*y)) return place + ": " + std::string(*text) + " against " + DumpJson(*y);
                continue;
            }
            if (std::string difference = ObjectTextDifference(*x, *y, key, place); !difference.empty()) return difference;
        }
        return {};
    }
    if (quick.is_array()) {
        if (quick.size() != reference.size()) return at + ": entry counts differ";
        for (std::size_t i = 0; i < quick.size(); ++i)
            if (std::string difference = ObjectTextDifference(quick[i], reference[i], key, at + "[" + std::to_string(i) + "]"); !difference.empty())
                return difference;
        return {};
    }
    if (quick.is_binary()) return at + ": a binary value";
    if (DumpJson(quick) != DumpJson(reference)) return at + ": " + DumpJson(quick) + " against " + DumpJson(reference);
    return {};
}

} // namespace Engine::Testing
