#pragma once

#include <memory>

#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Ads {

// Writes every entry of `from` into `to` in from's order (equal keys replaced) and returns
// `to`, changed in place; a none `to` is a new empty map, a none `from` leaves `to` as it is.
struct DictionaryMergeEx final {
    static std::shared_ptr<Analytics::ObjectPayload> Merge(std::shared_ptr<Analytics::ObjectPayload> to,
                                                           const std::shared_ptr<Analytics::ObjectPayload>& from) {
        if (!to) to = std::make_shared<Analytics::ObjectPayload>();
        if (!from) return to;
        for (const auto& [key, value] : *from) to->Set(key, value);
        return to;
    }

    DictionaryMergeEx() = delete;
};

} // namespace SolVendar::Ads
