#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Moving a file that does not read as what it should hold out of the way, so that nothing
// written after it replaces its bytes.
enum class AsideMode {
    ReplaceOlder, // "<name><suffix>", replacing an older one
    KeepOlder,    // the first free of "<name><suffix>", "<name><suffix>-2", "<name><suffix>-3", ...
};

struct AsideResult {
    bool ok = false;
    std::filesystem::path aside; // where the file went, when ok
    std::string error;           // why not, when not ok

    explicit operator bool() const noexcept { return ok; }
};

// Renames the file in its own folder; an older aside file is never replaced in KeepOlder mode,
// even by a process doing the same at the same time. Never throws.
AsideResult MoveAside(const std::filesystem::path& file, std::string_view suffix, AsideMode mode);

} // namespace Engine
