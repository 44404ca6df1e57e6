#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Places the hand for the board's size class: world y from the first matching entry (1.6
// when none matches), x from the hand's local x, z kept.
class SetBanksPositionCommand final : public Commands::Engine::ComponentCommand<> {
public:
    struct YPositionParameter {
        int LevelMaxSize = 0;
        float YPosition = 0.0f;
    };

    std::shared_ptr<const CalculateGameBoardSize> m_calculateGameBoardSize;
    std::vector<YPositionParameter> m_yPositionParameters;
    Engine::Ref<Engine::Transform> m_cellsPanel;
    Engine::Ref<Engine::Transform> m_banksTransform;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetBanksPositionCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_cellsPanel);
        map.Remap(m_banksTransform);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
