#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

class GameConfigurationProvider;
class PlayerProfile;
class SavePlayerProfileCommand;

// A feature stand-in scene's mark: at its start, the profile records that the feature of
// m_sceneName was seen, as the feature itself will on its first opening, so that the lobby's
// order goes on past the feature's tutorial; the profile is saved when that changed it.
class FeatureShownMark final : public Engine::Behaviour {
public:
    std::string m_sceneName;

    // The record for `scene`: the weekly quests unlocked (from their tutorial level on), the
    // race and winners wheel unlocked, the streak visited, the league's tutorial shown; any
    // other scene, nothing (the daily challenge's own window marks its first level). Whether
    // anything changed.
    static bool MarkShown(const std::string& scene, PlayerProfile& profile, int weeklyQuestsTutorialLevel);

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FeatureShownMark>(*this); }

protected:
    void Start() override;

private:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<SavePlayerProfileCommand> m_savePlayerProfileCommand;
};

} // namespace Client::Runtime
