#pragma once

#include <optional>

#include "engine/Json/Json.h"

namespace SolVendar {

struct DictionaryEx final {
    // A JSON object holding every entry of the source in its enumeration order, each value as a
    // general JSON value; none for no dictionary.
    template <typename Map>
    static std::optional<Engine::Json> ToObjDictionary(const Map* dictionary) {
        if (!dictionary) return std::nullopt;
        Engine::Json result = Engine::Json::object();
        for (const auto& [key, value] : *dictionary) result[key] = value;
        return result;
    }
    template <typename Map>
    static Engine::Json ToObjDictionary(const Map& dictionary) {
        return *ToObjDictionary(&dictionary);
    }
};

} // namespace SolVendar
