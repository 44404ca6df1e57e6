/*
 * Turns the JSON text of the league trophies into pairs of league id and picture, and hands the
 * pictures out by id. BuiltIn loads the text and passes it to Parse; both return a collection even
 * on failure, an empty one at worst. SpriteOf looks a league up through Find and answers null with
 * a warning, and Show takes that null as the sign to switch the image off.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

namespace Client::Runtime {

const LeaderboardLeagueTrophyData* LeaderboardLeagueTrophyCollection::Find(std::string_view leagueId) const {
    for (const auto& trophy : m_trophies)
        if (trophy.TrophyId() == leagueId) return &trophy;
    // A found trophy is returned as a pointer into m_trophies, so it holds only while the
    // collection lives and its vector is not changed.
    return nullptr;
}

std::shared_ptr<Engine::Sprite> LeaderboardLeagueTrophyCollection::SpriteOf(const LeaderboardLeagueTrophyCollection* trophies,
                                                                            std::string_view leagueId, std::string_view who) {
    const LeaderboardLeagueTrophyData* trophy = trophies ? trophies->Find(leagueId) : nullptr;
    if (trophy && trophy->TrophySprite()) return trophy->TrophySprite();
    Engine::Log::Warning("{}: no trophy picture for the league '{}'; its image is left empty.", who, leagueId);
    return nullptr;
}

void LeaderboardLeagueTrophyCollection::Show(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (!image) return;
    // The test comes before the move: once the sprite has been moved from, it could read as null
    // and switch off an image that has a picture.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

std::shared_ptr<LeaderboardLeagueTrophyCollection> LeaderboardLeagueTrophyCollection::Parse(std::string_view text) {
    auto collection = std::make_shared<LeaderboardLeagueTrophyCollection>();
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in the error branch below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("Trophies") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Log::Error("[Leagues] The league trophies do not read; no trophies.");
        return collection;
    }
    for (const auto& entry : *list) {
        const auto id = entry.is_object() ? entry.find("TrophyId") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string()) {
            Engine::Log::Error("[Leagues] A trophy entry has no league id; left out.");
            continue;
        }
        LeaderboardLeagueTrophyData trophy{id->get<std::string>(), nullptr};
        const auto sprite = entry.find("TrophySprite");
        // An absent picture is passed on as a JSON null, and the entry is added whatever Read
        // returns.
        trophy.m_sprite = PixelPicture::Read(sprite == entry.end() ? nlohmann::json() : *sprite, "trophy " + trophy.m_trophyId);
        collection->m_trophies.push_back(std::move(trophy));
    }
    return collection;
}

std::shared_ptr<LeaderboardLeagueTrophyCollection> LeaderboardLeagueTrophyCollection::BuiltIn() {
    const auto text = Engine::Resources::LoadText("LeaderboardLeagueTrophyCollection");
    if (!text) {
        Engine::Log::Error("[Leagues] The built-in league trophies are missing; no trophies.");
        return std::make_shared<LeaderboardLeagueTrophyCollection>();
    }
    return Parse(*text);
}

} // namespace Client::Runtime
