#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class CollectibleFlyDelayState;
class GameConfigurationProvider;
class SpeedUpBlocksRemoveState;
class SpeedUpFlipsAnimationState;
class SpeedUpFlipsDelayState;
} // namespace Client::Runtime

namespace Client::Cheats {

// The page "Config": the turn playback's timings while a level is played.
// - The four timings of the game configuration are copied when the page starts and shown from
//   those copies; a write sets the copy and the configuration object the provider holds, so it
//   acts from the next turn and lasts until that object is replaced. Nothing is saved.
// - The three speed-up flags and the collectable fly delay read and write the playback states'
//   plain values (no change event).
// Without the provider or a state the value reads its default and a write keeps the copy only.
class ConfigDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Config";

    void Inject(Engine::DiContainer& container);
    void Initialize() override;

    float MaxMergeTime() const noexcept { return m_maxMergeTime; }
    void SetMaxMergeTime(float seconds);
    bool EnableRemoveDelaySpeedUp() const;
    void SetEnableRemoveDelaySpeedUp(bool enable);
    bool EnableDelayBetweenFlipsSpeedUp() const;
    void SetEnableDelayBetweenFlipsSpeedUp(bool enable);
    bool EnableFlipDurationSpeedUp() const;
    void SetEnableFlipDurationSpeedUp(bool enable);
    int RemoveDelay() const noexcept { return m_removeDelay; }
    void SetRemoveDelay(int milliseconds);
    int DelayBetweenFlipAnimation() const noexcept { return m_delayBetweenFlipAnimation; }
    void SetDelayBetweenFlipAnimation(int milliseconds);
    float CollectibleFlyDelay() const;
    void SetCollectibleFlyDelay(float milliseconds);
    int FlipDuration() const noexcept { return m_flipDuration; }
    void SetFlipDuration(int milliseconds);

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    std::shared_ptr<Runtime::GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Runtime::SpeedUpBlocksRemoveState> m_speedUpBlocksRemoveState;
    std::shared_ptr<Runtime::SpeedUpFlipsDelayState> m_speedUpFlipsDelayState;
    std::shared_ptr<Runtime::SpeedUpFlipsAnimationState> m_speedUpFlipsAnimationState;
    std::shared_ptr<Runtime::CollectibleFlyDelayState> m_collectibleFlyDelayState;

    int m_removeDelay = 0;
    int m_delayBetweenFlipAnimation = 0;
    int m_flipDuration = 0;
    float m_maxMergeTime = 0.0f;
};

} // namespace Client::Cheats
