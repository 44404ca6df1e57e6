#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"

namespace Client::Runtime {

// The call log of the level-end stand-ins. Each
// records what it was asked, in order ("SaveLevel", "GameEnd:Win", ...), so tools and tests
// can read it.
class LevelEndCallLog {
public:
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

protected:
    void Record(std::string call) { m_calls.push_back(std::move(call)); }

private:
    std::vector<std::string> m_calls;
};

} // namespace Client::Runtime
