#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The small popup of a spin's reward: the seven items hidden, the popup shown, the section's
// item shown with its label ("x{amount}" for coins, the amount for a booster, FormatTime for
// lives), the show effect played; ends when the item's effect has played (at once for a name
// without an item). The token is not consulted.
class ShowWinnersWheelRewardCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<WinnersWheelRewardConfig> {
public:
    Engine::Ref<Engine::GameObject> m_popup;
    Engine::Ref<Engine::GameObject> m_coinsLow, m_coinsMedium, m_coinsHigh, m_shuffle, m_hammer, m_hand, m_lives;
    Engine::Ref<Engine::TextLabel> m_coinsLowText, m_coinsMediumText, m_coinsHighText, m_shuffleText, m_hammerText, m_handText, m_livesText;
    Effects::EffectRef m_addCoinsEffect, m_addLivesEffect, m_hammerEffect, m_shuffleEffect, m_handEffect;
    Effects::EffectRef m_showPopupEffect;
    Effects::EffectRef m_hidePopupEffect; // not played here

    // Seconds as "{h} hrs" above one hour, "1 hr" at one, "{m} mins" below.
    static std::string FormatTime(int seconds);

    Engine::Task<> Execute(WinnersWheelRewardConfig reward, Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWinnersWheelRewardCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
