#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Shows one chapter on the map: only its island, and (when the background lists hold it) its
// current-islands background with the next chapter's in the next-island layer (none after the
// last). An index outside the island list logs a warning naming it and changes nothing. The
// background lists are injected unless set.
class ShowChapterAnimationCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    Engine::Ref<IslandsState> m_islandsState;
    std::shared_ptr<CurrentIslandsBackgroundState> m_currentIslandsBackgroundState;
    std::shared_ptr<NextIslandBackgroundState> m_nextIslandsBackgroundState;

    void Execute(int index) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChapterAnimationCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_islandsState); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
