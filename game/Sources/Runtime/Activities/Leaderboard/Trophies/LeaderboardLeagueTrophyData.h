#pragma once

#include <memory>
#include <string>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// One league's trophy: the league id it belongs to and its picture.
struct LeaderboardLeagueTrophyData {
    std::string m_trophyId;
    std::shared_ptr<Engine::Sprite> m_sprite;

    const std::string& TrophyId() const noexcept { return m_trophyId; }
    const std::shared_ptr<Engine::Sprite>& TrophySprite() const noexcept { return m_sprite; }
};

} // namespace Client::Runtime
