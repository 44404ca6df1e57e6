#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupRunners.h"

namespace Client::Runtime {

// The hand booster's part of the board scene built by code: its input handler (disabled
// until the input mode is HandPowerup), the preview, reset and drop trees with their three
// runners, each runner on its own instruction, a stand-in shaman effect and cancel bar, over
// one preview state. AddSwapEffects gives the cell template and its stack the swap effects
// and the swap objects the drag moves between layers.
struct HandPowerupPlay {
    // What the hand takes from the rest of the board scene; unset ones are skipped (profile,
    // used boosters, game mode: fresh ones).
    struct Parts {
        Engine::Ref<Engine::Camera> Camera;
        Engine::Ref<GameFieldView> FieldView;
        Engine::Ref<BehaviorTree::Engine::BaseRunner> MoveChipsRunner;
        std::shared_ptr<FieldChangesResultState> Result;
        std::shared_ptr<StacksDropCoordinates> Drops;
        std::shared_ptr<LevelMovesState> Moves;
        Engine::Ref<CurrentInputModeState> InputMode;
        std::shared_ptr<const LevelConfiguration> Level;
        Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> Sounds{};
        std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> Haptics{};
        std::shared_ptr<HapticsConfigurationProvider> HapticsTable{};
        std::shared_ptr<IWeeklyQuestsObserver> Quests{};
        std::shared_ptr<PlayerProfile> Profile{};
        std::shared_ptr<UsedPowerups> Used{};
        std::shared_ptr<GameModeState> GameMode{};
    };

    std::shared_ptr<HandPowerupStackPreviewCoordinatesState> Preview;
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<UsedPowerups> Used;
    std::shared_ptr<GameModeState> GameMode;
    Engine::Ref<HandPowerupInputHandler> Input;
    Engine::Ref<HandPowerupResetSwapPreviewBehaviorTree> ResetTree;
    Engine::Ref<HandPowerupShowStackSwapBehaviorTree> ShowSwapTree;
    Engine::Ref<HandPowerupStackDropHandlerBehaviorTree> DropTree;
    Engine::Ref<HandPowerupStackDroppedRunner> DroppedRunner;
    Engine::Ref<HandPowerupDraggedOverStackRunner> DraggedOverRunner;
    Engine::Ref<HandPowerupDraggedOverStackFinishedRunner> FinishedRunner;
    Engine::Ref<Engine::GameObject> CancelUi;

    // Builds the parts under `parent` and registers the handler as the input mode's hand handler.
    static HandPowerupPlay Build(Engine::GameObject& parent, Parts parts);
    static void AddSwapEffects(CellView& cellTemplate);
};

} // namespace Client::Runtime
