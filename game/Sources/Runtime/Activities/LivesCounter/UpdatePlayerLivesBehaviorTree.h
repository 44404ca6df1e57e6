#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Brings the lives up to date every LivesRefreshTime ms, for ever:
// - infinite lives: once their due time is strictly earlier than UTC now, the flag goes off,
//   the last update becomes now and the lives become exactly the maximum (no event); before
//   that nothing regenerates;
// - else below the maximum: RestorableLives(now − last update, interval, cap − lives) come
//   back; when that is above 0 the last update becomes now, the lives grow and the lives
//   transaction "Restore_Lives" "in_game" is sent with the restored count.
// The maximum of the comparison and of the fill is read at build; the interval and the cap
// of the restore at every pass. Services left unset are resolved from the scene.
class UpdatePlayerLivesBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double LivesRefreshTime = 100; // ms

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Analytics::SendLivesUpdateAnalyticsEventCommand> m_sendLivesUpdateAnalyticsEventCommand;

    // Lives that `elapsedSeconds` give back at one per `intervalSeconds`, at most `missing`:
    // the quotient in single precision, clamped to the int range and floored. A quotient that
    // is not finite (an interval of 0) or an interval at or below 0 gives none; so does a
    // negative elapsed time.
    static int RestorableLives(double elapsedSeconds, int intervalSeconds, int missing) noexcept;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdatePlayerLivesBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
