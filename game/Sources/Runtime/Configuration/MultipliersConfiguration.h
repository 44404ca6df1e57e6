#pragma once

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// Timing factors of the playback for a number of combo stacks placed.
struct MultipliersConfiguration {
    float DelayBeforeBlockRemove = 0.0f;
    float DelayBetweenFlipAnimation = 0.0f;
    float FlipAnimationDuration = 0.0f;

    friend bool operator==(const MultipliersConfiguration&, const MultipliersConfiguration&) = default;
};

void to_json(nlohmann::ordered_json& json, const MultipliersConfiguration& configuration);
void from_json(const nlohmann::ordered_json& json, MultipliersConfiguration& configuration);

} // namespace Client::Runtime
