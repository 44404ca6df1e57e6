#pragma once

#include <functional>
#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Opens an RV cell once its rewarded video has been watched; run when the cell is tapped,
// built anew on each run. One sequence:
// 1. the cell's lock is RV (otherwise nothing at all happens);
// 2. "Screen_Interaction" for "Game_Screen", element "rv_tile", the current game mode, with
//    {"details": "ad_available"} when a rewarded video is cached now, else "no_ad_available";
// 3. the connectivity check; an exception is logged as an error (its message and
//    " Check internet connection before showing rewarded video") and counts as no connection;
// 4. no connection: ConnectionLostState true, and the sequence stops;
// 5. the quit handler's object off, 6. the rewarded video with source "adtile_rv",
// 7. the quit handler's object on again (also when the video tree fails);
// 8. the video not completed: the sequence stops, the cell stays locked;
// 9. the cell's UnlockCellCommand; 10. the weekly quests told "unlock_tiles" 1, then
//    "use_unlock_tile" 1; 11. UsedRvUnlockState + 1; 12. "Item_Transaction" (argument
//    "amount" "1", the game type of the mode, "Game_Screen") with "balance" (the board's RV
//    cells minus one), "itemtype" "adtile_rv", "level" (the profile's level + 1), "subtype"
//    (LevelMovesState) and "type" "ad".
// The balance, level and moves are read when the tree starts. Unset analytics commands,
// quests, states or quit handler are skipped; without a video tree the video counts as not
// completed (logged).
class UnlockRVCellBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Source = "adtile_rv";

    Engine::Ref<CellView> m_cellView;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<UsedRvUnlockState> m_usedRvUnlockState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput>> m_showRewardedVideoTree;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    Engine::Ref<GameSceneApplicationQuitHandler> m_gameSceneApplicationQuitHandler;
    Engine::Ref<GameFieldView> m_gameFieldView;
    // Whether a rewarded video is cached now; unset: the ad manager's answer.
    std::function<bool()> m_hasCachedRewardedVideo;

    UnlockRVCellBehaviorTree() { m_disableCache = true; }

    // Fields still unset are resolved from the scene.
    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnlockRVCellBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_cellView);
        map.Remap(m_showRewardedVideoTree);
        map.Remap(m_gameSceneApplicationQuitHandler);
        map.Remap(m_gameFieldView);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
