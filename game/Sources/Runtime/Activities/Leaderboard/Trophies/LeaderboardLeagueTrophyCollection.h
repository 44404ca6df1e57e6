#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyData.h"

namespace Client::Runtime {

// The trophies of the leagues, in the asset's order; a league's is the first whose id is the
// league's.
class LeaderboardLeagueTrophyCollection final {
public:
    std::vector<LeaderboardLeagueTrophyData> m_trophies;

    const std::vector<LeaderboardLeagueTrophyData>& Trophies() const noexcept { return m_trophies; }
    // The first trophy of the league; null when none has its id.
    const LeaderboardLeagueTrophyData* Find(std::string_view leagueId) const;
    // The league's picture; null, warned under `who`, for a league without a trophy (or one
    // without a picture) and for no collection.
    static std::shared_ptr<Engine::Sprite> SpriteOf(const LeaderboardLeagueTrophyCollection* trophies, std::string_view leagueId,
                                                    std::string_view who);
    // Puts a trophy on an image; without one the image is left empty and not drawn (an image
    // without a picture would draw a plain box).
    static void Show(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite);

    // The game's trophies, read from the built-in "LeaderboardLeagueTrophyCollection" data:
    // {"Trophies": [{"TrophyId": league id, "TrophySprite": picture}]} with the pictures of
    // PixelPicture. Missing or bad data is logged and gives no trophies; a bad entry is logged
    // and left out; a trophy whose picture does not read keeps its id without a picture.
    static std::shared_ptr<LeaderboardLeagueTrophyCollection> BuiltIn();
    static std::shared_ptr<LeaderboardLeagueTrophyCollection> Parse(std::string_view text);
};

} // namespace Client::Runtime
