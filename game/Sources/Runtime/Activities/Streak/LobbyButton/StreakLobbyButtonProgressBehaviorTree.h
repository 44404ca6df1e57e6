#pragma once

#include <memory>
#include <vector>

#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IStreakLobbyButtonProgressBehaviorTree.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/ImageFilledEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The streak button's animation from the wins it showed last to the wins now. Built at each
// run. Without a streak id or its configuration, or with nothing to show, the tree succeeds at
// once and changes nothing. Else, at build: the bar at the old fill, the counter at the old
// wins, the level-up text "+{diff}" (a gain) or "{diff}", the fill effect from the old to the
// new fill, and PrevLobbyButtonProgress := Progress (no change event). Then nine steps:
//  1. unless "StreakPopup" is open and only while the streak runs (or a milestone waited at
//     build): a gain plays the preparation effect to its end, then one balloon per win gained;
//  2. until no balloon plays;  3. unless "StreakPopup" is open, the LobbyEventAccent sound;
//  4. 200 ms;  5-7. the counter counts from the old wins to Progress (read then);
//  8. the fill effect;  9. a gain plays the level-up move.
// The six effect and label references are required: each missing one is logged when the
// component wakes, and its steps are skipped.
class StreakLobbyButtonProgressBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<>,
                                                   public IStreakLobbyButtonProgressBehaviorTree {
public:
    static constexpr const char* PopupScene = "StreakPopup";
    static constexpr double AccentWaitMilliseconds = 200;

    Engine::Ref<Effects::ImageFilledEffect> m_fillEffect;
    Engine::Ref<Effects::Effect<>> m_preparationEffect;
    std::vector<Engine::Ref<Effects::Effect<>>> m_addBalloonEffects;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textCounterEffect;
    Engine::Ref<Effects::Effect<>> m_levelUpTextMove;
    Engine::Ref<Engine::TextLabel> m_levelUpText;
    Engine::Ref<Engine::TextLabel> m_counterText;
    Engine::Ref<Engine::Image> m_progress;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<PlayOneShotEffect> m_playOneShotEffect;

    StreakLobbyButtonProgressBehaviorTree() { m_disableCache = true; }
    StreakLobbyButtonProgressBehaviorTree(const StreakLobbyButtonProgressBehaviorTree&) = default;
    BehaviorTree::NodePtr Execute() override { return ComponentBehaviorTree::Execute(); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakLobbyButtonProgressBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
