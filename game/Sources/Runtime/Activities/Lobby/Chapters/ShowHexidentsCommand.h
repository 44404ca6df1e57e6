#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Rebuilds the hexident population of a chapter: the previous population's routines stopped
// and its objects destroyed; the theme's HexidentsPopulationTemplate made under m_parent at
// (0, 0, 0) and scale 1; its hexidents handed to the paratroopers; ChapterProgressState handed
// to it; then its command run with (1, level, oldOnly, no effect) for a completed chapter,
// else with (the active chapter's progress, level, oldOnly, effect). A theme without a
// population, or a population without its command, leaves the parent empty. The profile, the
// chapter set and the progress state are injected unless set.
class ShowHexidentsCommand final : public Commands::Engine::NoResponseComponentCommand<std::shared_ptr<ChapterAsset>, int, bool> {
public:
    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<ShowParatroopersCommand> m_showParatroopersCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<ChapterProgressState> m_chapterProgressState;
    Engine::Ref<ShowUpdatedHexidentsCommand> m_showUpdatedHexidentsCommand;

    void Execute(std::shared_ptr<ChapterAsset> chapterAsset, int chapterIndex, bool oldOnly) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowHexidentsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_parent);
        map.Remap(m_showParatroopersCommand);
        map.Remap(m_showUpdatedHexidentsCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
