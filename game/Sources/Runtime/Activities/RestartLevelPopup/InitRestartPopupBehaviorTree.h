#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills the restart-level popup. At build: the streak's milestone segment, the unlock level and
// the configuration's title. A sequence:
//  1. the warning, no-lives, minus-life, infinity and timer objects hidden;
//  2. the streak warning when "SettingsPopup" is open, the level reaches StreakUnlockLevel, the
//     streak has an id, wins inside its segment, a configuration, is not at its last milestone
//     and has not ended: "Winning streak will be broken!", the lives line and heart panel
//     hidden, the button's heart shown, the strip's first Length items shown (lit while their
//     index is below Inside, the last one's inactive mark hidden), the title written;
//     else the lives line: "Your board will reset" with lives or infinite lives (the no-lives
//     text otherwise), the infinity objects or the minus-life one.
// Services left unset are resolved from the scene.
class InitRestartPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SettingsPopupScene = "SettingsPopup";
    static constexpr const char* StreakWarning = "Winning streak will be broken!";
    static constexpr const char* BoardWillReset = "Your board will reset";

    Engine::Ref<RestartLevelPopupView> m_popupView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<StreakChestIcons> m_streakChestIcons; // none: the strip keeps its reward shape

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitRestartPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popupView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
