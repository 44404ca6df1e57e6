/*
 * Helpers for the configuration tests: golden text read from the Fixtures folder beside this
 * header, a substring search over captured log lines, and a copy of a Seq into a vector so that a
 * test can index it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"

namespace Client::Runtime::Testing {

// A hand-written golden file of the feature records.
inline std::string FeatureFixture(std::string_view name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "Fixtures" / std::string(name);
    // A missing file stops the test with its path, not with a puzzling parse error.
    if (!std::filesystem::exists(path)) throw std::runtime_error("missing fixture " + path.string());
    return ReadAll(path);
}

inline bool Logged(const std::vector<std::string>& lines, std::string_view part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

template <typename T>
std::vector<T> ToVector(const BehaviorTree::Seq<T>& seq) {
    std::vector<T> values;
    for (const T& value : seq) values.push_back(value);
    return values;
}

} // namespace Client::Runtime::Testing
