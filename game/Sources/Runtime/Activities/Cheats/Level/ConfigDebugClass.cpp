#include "game/Sources/Runtime/Activities/Cheats/Level/ConfigDebugClass.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"

namespace Client::Cheats {

using namespace Client::Runtime;

namespace {

// The configuration object the provider holds; null without a provider or a configuration.
std::shared_ptr<GameConfiguration> Held(const std::shared_ptr<GameConfigurationProvider>& provider) {
    return provider ? provider->Editable() : nullptr;
}

template <typename TState, typename T>
T Read(const std::shared_ptr<TState>& state, T otherwise) {
    return state ? state->Value() : otherwise;
}

template <typename TState, typename T>
void Write(const std::shared_ptr<TState>& state, T value) {
    if (state) state->SetValue(value);
}

} // namespace

void ConfigDebugClass::Inject(Engine::DiContainer& container) {
    BaseDebugClass::Inject(container);
    m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    m_speedUpBlocksRemoveState = container.TryResolve<SpeedUpBlocksRemoveState>();
    m_speedUpFlipsDelayState = container.TryResolve<SpeedUpFlipsDelayState>();
    m_speedUpFlipsAnimationState = container.TryResolve<SpeedUpFlipsAnimationState>();
    m_collectibleFlyDelayState = container.TryResolve<CollectibleFlyDelayState>();
}

void ConfigDebugClass::Initialize() {
    BaseDebugClass::Initialize();
    if (const std::shared_ptr<GameConfiguration> configuration = Held(m_gameConfigurationProvider)) {
        m_removeDelay = configuration->DelayBeforeBlockRemove;
        m_delayBetweenFlipAnimation = configuration->DelayBetweenFlipAnimation;
        m_flipDuration = configuration->FlipAnimationDuration;
        m_maxMergeTime = configuration->MaxMergeTime;
    }
}

void ConfigDebugClass::SetMaxMergeTime(float seconds) {
    m_maxMergeTime = seconds;
    if (const auto configuration = Held(m_gameConfigurationProvider)) configuration->MaxMergeTime = seconds;
}

void ConfigDebugClass::SetRemoveDelay(int milliseconds) {
    m_removeDelay = milliseconds;
    if (const auto configuration = Held(m_gameConfigurationProvider)) configuration->DelayBeforeBlockRemove = milliseconds;
}

void ConfigDebugClass::SetDelayBetweenFlipAnimation(int milliseconds) {
    m_delayBetweenFlipAnimation = milliseconds;
    if (const auto configuration = Held(m_gameConfigurationProvider)) configuration->DelayBetweenFlipAnimation = milliseconds;
}

void ConfigDebugClass::SetFlipDuration(int milliseconds) {
    m_flipDuration = milliseconds;
    if (const auto configuration = Held(m_gameConfigurationProvider)) configuration->FlipAnimationDuration = milliseconds;
}

bool ConfigDebugClass::EnableRemoveDelaySpeedUp() const { return Read(m_speedUpBlocksRemoveState, false); }
void ConfigDebugClass::SetEnableRemoveDelaySpeedUp(bool enable) { Write(m_speedUpBlocksRemoveState, enable); }
bool ConfigDebugClass::EnableDelayBetweenFlipsSpeedUp() const { return Read(m_speedUpFlipsDelayState, false); }
void ConfigDebugClass::SetEnableDelayBetweenFlipsSpeedUp(bool enable) { Write(m_speedUpFlipsDelayState, enable); }
bool ConfigDebugClass::EnableFlipDurationSpeedUp() const { return Read(m_speedUpFlipsAnimationState, false); }
void ConfigDebugClass::SetEnableFlipDurationSpeedUp(bool enable) { Write(m_speedUpFlipsAnimationState, enable); }
float ConfigDebugClass::CollectibleFlyDelay() const { return Read(m_collectibleFlyDelayState, 0.0f); }
void ConfigDebugClass::SetCollectibleFlyDelay(float milliseconds) { Write(m_collectibleFlyDelayState, milliseconds); }

} // namespace Client::Cheats
