#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPlayerCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPointsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/MovePlayerToStreakPointCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakFlyHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/ShowStreakRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Activities/Streak/Strip/ShowProgressLabelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Title/StreakTitleView.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPopupView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup's opening, with the configuration, its last target L, `EndDate`, `PrevProgress`,
// `Progress` and a source tied to the popup scene's lifetime taken at build. A sequence that
// ends at a failing step:
//  1–3. drag scrolling off, the completed panel off, the play button on;
//  4. `IsStreakEndState` = now past `EndDate`;  5. the title;  6–7. the path laid out and the
//     figure placed;  8. the countdown tree started on a 1000 ms run of its own;
//  9–11. the strip for the kept `PrevProgress`, the counter of the live `PrevProgress`, shown;
//  12. offered (not joined, not ended): the camera parked, the join panel with its effect, the
//     play button, strip and counter off;
//  13. first visit: the camera parked, the info screen started (`ShowUnlock`), a wait until it
//     closes, `Unlocked` set and the profile saved;
//  14. for each milestone whose reward waits (taken as the step starts): the walk to it, the
//     strip for it, the counter "T/L", its hexidents flying (1000 ms run of their own), the
//     reward overlay, the strip again, every milestone dressed for the live `PrevProgress`;
//  15. a reward still waiting: the strip for the base of `Progress`;
//  16–19. the walk on, the milestones dressed, the strip for the kept `Progress`, the counter;
//  20. a wait until the join panel is off;
//  21. `Progress` = L, congratulation not shown: the congratulation, a wait until it closes,
//      the completion;
//  22. ended (failures ignored): the completion when `Progress` = L, else the end overlay;
//  23. not ended, congratulation shown (failures ignored): the completed panel (its text when
//      `Progress` = L);
//  24–25. `IsStreakInitState` true, drag scrolling on.
// Conditions are read when their step starts. No running event or no active configuration is
// a warning: the title stays empty, the countdown runs, no path is laid out and a first visit
// is marked without the info screen.
class InitStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using Tree = BehaviorTree::Engine::ComponentBehaviorTree<>;

    Engine::Ref<ShowProgressLabelBehaviorTree> m_showProgressLabelBehaviorTree;
    Engine::Ref<Tree> m_streakPopupTimerBehaviorTree;
    Engine::Ref<ShowStreakRewardBehaviorTree> m_showStreakRewardBehaviorTree;
    Engine::Ref<CreateStreakPointsCommand> m_createStreakPointsCommand;
    Engine::Ref<CreateStreakPlayerCommand> m_createStreakPlayerCommand;
    Engine::Ref<MovePlayerToStreakPointCommand> m_movePlayerToStreakPointCommand;
    Engine::Ref<Tree> m_showStreakInfoBehaviorTree;
    Engine::Ref<Engine::GameObject> m_infoObject;
    Engine::Ref<StreakPopupView> m_streakPopupView;
    Engine::Ref<StreakPointsState> m_streakPoints;
    Engine::Ref<StreakTitleView> m_streakTitleView;
    Engine::Ref<StreakScrollingBehavior> m_streakScrollingBehavior;
    Engine::Ref<StreakPlayerView> m_streakPlayerView;
    Engine::Ref<StreakFlyHexidentsCommand> m_streakFlyHexidentsCommand;
    Engine::Ref<IsStreakEndState> m_isStreakEndState;
    Engine::Ref<Tree> m_showEndStreakBehaviorTree;
    Engine::Ref<Tree> m_showCongratsStreakBehaviorTree;
    Engine::Ref<Engine::GameObject> m_congratsStreakOverlay;
    Engine::Ref<Tree> m_showCompleteStreakBehaviorTree;
    Engine::Ref<Engine::GameObject> m_playButton;
    Engine::Ref<Engine::GameObject> m_completeAfterCongratsPanel;
    Engine::Ref<Engine::TextLabel> m_completeAfterCongratsText;
    Engine::Ref<IsStreakInitState> m_isStreakInitState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<SavePlayerProfileCommand> m_savePlayerProfileCommand;

    // Step 13's show: the info screen started on a run of its own, a wait until its object is
    // off, `Unlocked` set and the profile saved.
    BehaviorTree::NodePtr ShowUnlock();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    // `Unlocked` set and the profile saved.
    BehaviorTree::NodePtr Unlock() const;
};

} // namespace Client::Runtime
