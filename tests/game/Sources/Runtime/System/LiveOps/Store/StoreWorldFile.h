#pragma once

#include <filesystem>

namespace Client::Runtime::Testing {

// tools/fakes/liveops/store_world.json of the source tree these tests were built from; empty
// when it is not there.
inline std::filesystem::path StoreWorldFile() {
    for (auto dir = std::filesystem::path(__FILE__).parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "tools/fakes/liveops/store_world.json")) return dir / "tools/fakes/liveops/store_world.json";
    return {};
}

} // namespace Client::Runtime::Testing
