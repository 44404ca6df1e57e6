#pragma once

#include <string>
#include <vector>

namespace Client::Runtime {

// The avatars a player or a bot can show, by id, in order (bots take the one at their key
// modulo the count).
struct AvatarsCollection {
    std::vector<std::string> AvatarIds;
};

} // namespace Client::Runtime
