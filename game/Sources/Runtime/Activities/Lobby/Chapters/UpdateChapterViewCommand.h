#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Execute(level): the name label shows the name of the chapter holding the level, and the
// hexidents are on exactly when that chapter also holds the player's current level. A level
// that no chapter holds changes nothing. The profile and the chapters are injected unless set.
class UpdateChapterViewCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    Engine::Ref<Engine::TextLabel> m_chapterNameText;
    Engine::Ref<Engine::GameObject> m_hexidentsParent;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    void Execute(int level) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateChapterViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_chapterNameText);
        map.Remap(m_hexidentsParent);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
