#pragma once

#include <utility>
#include <vector>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"

namespace Client::Runtime {

// The bindings that differ by game mode, installed by the game-field installer with the
// hand's slot views in slot order: where the level in progress is written (IWriteGameSaveCommand)
// and from where it is read back (ILoadGameSaveCommand), and SaveGameStateCommand over the
// slots and that writer, and the mode's payout (IUpdateProgressCommand). Each is a single of
// the scene.
class JourneyGameModeInstaller final : public Engine::IInstaller {
public:
    explicit JourneyGameModeInstaller(std::vector<Engine::Ref<ChipsBankView>> slots) : m_slots(std::move(slots)) {}
    void InstallBindings(Engine::DiContainer& container) override;
    const std::vector<Engine::Ref<ChipsBankView>>& Slots() const noexcept { return m_slots; }

private:
    std::vector<Engine::Ref<ChipsBankView>> m_slots;
};

// The day's file of DailyChallengeDateState (resolved when the commands are made).
class DailyChallengeGameModeInstaller final : public Engine::IInstaller {
public:
    explicit DailyChallengeGameModeInstaller(std::vector<Engine::Ref<ChipsBankView>> slots) : m_slots(std::move(slots)) {}
    void InstallBindings(Engine::DiContainer& container) override;
    const std::vector<Engine::Ref<ChipsBankView>>& Slots() const noexcept { return m_slots; }

private:
    std::vector<Engine::Ref<ChipsBankView>> m_slots;
};

} // namespace Client::Runtime
