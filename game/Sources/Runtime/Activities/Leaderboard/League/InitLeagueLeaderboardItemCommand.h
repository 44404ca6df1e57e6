#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

class AvatarsCollection;
class PlayerProfile;

// Fills one league row from a row of the table:
// 1. the position text and its colour (the player's or the regular);
// 2. the name: the profile's (escaped when the label reads rich text) or the bot's;
// 3. the score; 4. the avatar of the profile's or the bot's id;
// 5. the background: the player's, else by place 1, 2, 3 or the regular one;
// and, unless m_isAboveTop3Item: 6. the name's font material, the player's else by place;
// 7. the three medals hidden, then the one of place 1, 2 or 3 shown (the player's row too).
// A row naming no avatar shows the collection's default (its first); an id the collection
// lacks shows the default too, with a warning naming the id. A null row does nothing.
class InitLeagueLeaderboardItemCommand final
    : public Commands::Engine::NoResponseComponentCommand<std::shared_ptr<LeagueLeaderboardPlayerModel>> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Engine::Sprite> m_isMeBg;
    std::shared_ptr<Engine::Sprite> m_regularBg;
    std::shared_ptr<Engine::Sprite> m_firstBg;
    std::shared_ptr<Engine::Sprite> m_secondBg;
    std::shared_ptr<Engine::Sprite> m_thirdBg;
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::TextLabel> m_position;
    Engine::Ref<Engine::TextLabel> m_name;
    Engine::Ref<Engine::TextLabel> m_score;
    Engine::Ref<Engine::Image> m_avatar;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    Engine::Color m_regularPositionColor{1, 1, 1, 1};
    Engine::Color m_isMePositionColor{1, 1, 1, 1};
    std::shared_ptr<Engine::Material> m_top1FontMaterial;
    std::shared_ptr<Engine::Material> m_top2FontMaterial;
    std::shared_ptr<Engine::Material> m_top3FontMaterial;
    std::shared_ptr<Engine::Material> m_isMeFontMaterial;
    std::shared_ptr<Engine::Material> m_regularFontMaterial;
    Engine::Ref<Engine::GameObject> m_medalTop1;
    Engine::Ref<Engine::GameObject> m_medalTop2;
    Engine::Ref<Engine::GameObject> m_medalTop3;
    bool m_isAboveTop3Item = false;

    void Inject(Engine::DiContainer& container) override;
    void Execute(std::shared_ptr<LeagueLeaderboardPlayerModel> row) override;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<InitLeagueLeaderboardItemCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
