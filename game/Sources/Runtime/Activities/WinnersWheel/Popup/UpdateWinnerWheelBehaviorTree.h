#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelRewardView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The popup's layout, with the tier T in force taken at build (N sections, a = -360 / N); the
// progress p = min(progress, T's amount) is read at every step. A sequence:
// 1. the message shown;
// 2. progress >= amount: the spin button shown, its effect completed then played, "Spin the
//    Wheel for Rewards!"; else the button hidden, "Win {n} more levels to Spin the Wheel!";
// 3. the bar at p / amount (full, warned, for an amount of 0);
// 4. "{p} / {amount}";
// 5. every section view hidden;
// 6. per section i with a view: icon (none without an entry), amount text, shown, special
//    marker, local rotation (0, 0, a * i); a failing section is logged and the next goes on.
class UpdateWinnerWheelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    inline static constexpr const char* SpinText = "Spin the Wheel for Rewards!";

    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    std::vector<Engine::Ref<WinnersWheelRewardView>> m_rewardViews;
    Engine::Ref<Engine::TextLabel> m_text;
    Engine::Ref<Engine::GameObject> m_activeButton;
    Engine::Ref<Engine::Slider> m_progress;
    Engine::Ref<Engine::TextLabel> m_progressText;
    Effects::EffectRef m_buttonActivationEffect;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;

    // "x{amount}" from 2 on, "" below; "infinite_life" seconds as "{h}hrs" above one hour,
    // "1hr" at one, "{m}m" below.
    static std::string GetAmountText(const WinnersWheelRewardConfig& section);
    static std::string MissingText(int missing);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateWinnerWheelBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
