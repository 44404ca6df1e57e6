#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Cheats {

class LevelDebugInfoView;

// The overlay's page "Debug Info": one bool value per part of the level information overlay.
// - Each setter but ToggleAll stores its flag, shows or hides its part and writes 1 or 0 under
//   its stored setting ("ShowBRC", "ShowLastHand", ...), even when the value did not change.
// - Initialize registers the page, then restores every part from its stored setting (a
//   missing key reads 0), which writes every key back; ToggleAll starts false.
// - ToggleAll with a new value sets the eight invisible-hand parts to it (the level info keeps
//   its own state); with its current value it does nothing.
// - ShowLevelInfo also writes the level's identity into its label, whatever the value.
// A part the view lacks is skipped.
class LevelDebugInfo final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* ShowBRCKey = "ShowBRC";
    static constexpr const char* ShowLastHandKey = "ShowLastHand";
    static constexpr const char* ShowNextHandKey = "ShowNextHand";
    static constexpr const char* ShowStacksTypesKey = "ShowStacksTypes";
    static constexpr const char* ShowTilesFitnessKey = "ShowTilesFitness";
    static constexpr const char* ShowColorsFitnessKey = "ShowColorsFitness";
    static constexpr const char* ShowMovesInfoKey = "ShowMovesInfo";
    static constexpr const char* ShowStacksInfoKey = "ShowStacksInfo";
    static constexpr const char* ShowLevelInfoKey = "ShowLevelInfo";

    LevelDebugInfo(Engine::Ref<LevelDebugInfoView> debugInfoView, std::shared_ptr<const Runtime::LevelConfiguration> levelConfiguration,
                   std::shared_ptr<Runtime::GameModeState> gameModeState,
                   std::shared_ptr<Runtime::DailyChallengeConfigurationProvider> dailyChallengeConfigurationProvider);
    // The view, the level, the game mode and the daily-challenge provider the context binds.
    explicit LevelDebugInfo(Engine::DiContainer& container);

    bool ToggleAll() const noexcept { return m_all; }
    void SetToggleAll(bool value);
    bool ShowStacksInfo() const noexcept { return m_stacksInfo; }
    void SetShowStacksInfo(bool value);
    bool ShowMovesInfo() const noexcept { return m_movesInfo; }
    void SetShowMovesInfo(bool value);
    bool ShowBRC() const noexcept { return m_brc; }
    void SetShowBRC(bool value);
    bool ShowLastHand() const noexcept { return m_lastHand; }
    void SetShowLastHand(bool value);
    bool ShowNextHand() const noexcept { return m_nextHand; }
    void SetShowNextHand(bool value);
    bool ShowStacksTypes() const noexcept { return m_stacksTypes; }
    void SetShowStacksTypes(bool value);
    bool ShowTilesFitness() const noexcept { return m_tilesFitness; }
    void SetShowTilesFitness(bool value);
    bool ShowLevelInfo() const noexcept { return m_levelInfo; }
    void SetShowLevelInfo(bool value);
    bool ShowColorsFitness() const noexcept { return m_colorsFitness; }
    void SetShowColorsFitness(bool value);

    void Initialize() override;

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    void UpdateLevelInfoText();

    Engine::Ref<LevelDebugInfoView> m_debugInfoView;
    std::shared_ptr<const Runtime::LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<Runtime::GameModeState> m_gameModeState;
    std::shared_ptr<Runtime::DailyChallengeConfigurationProvider> m_dailyChallengeConfigurationProvider;
    bool m_all = false;
    bool m_brc = false;
    bool m_lastHand = false;
    bool m_nextHand = false;
    bool m_stacksTypes = false;
    bool m_tilesFitness = false;
    bool m_colorsFitness = false;
    bool m_movesInfo = false;
    bool m_stacksInfo = false;
    bool m_levelInfo = false;
};

} // namespace Client::Cheats
