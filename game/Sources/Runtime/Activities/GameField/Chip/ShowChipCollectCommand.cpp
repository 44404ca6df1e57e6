/*
 * Plays pooled coin flights for two commands that keep separate pools and separate side signs.
 * Both drop the call outside the board activity or while the pool has no template. The collect
 * flight is started and left to run, while the reward flight is awaited so that its counter
 * changes afterwards.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowChipCollectCommand.h"

#include "engine/App/Runtime.h"

namespace Client::Runtime {
namespace {

// The side of the next flight, one per command class and runtime, starting at 1.
struct CollectSide {
    int sign = 1;
};
struct RewardSide {
    int sign = 1;
};

// Returned by reference, so a change of sign lasts until the next flight; the type T keeps the two
// sequences apart.
template <typename T>
int& Side() {
    return Engine::Runtime::Current().Local<T>().sign;
}

} // namespace

// A clone gets a pool of its own built from the same template; the pool object itself is not
// copied.
ShowChipCollectCommand::ShowChipCollectCommand(const ShowChipCollectCommand& other)
    : NoResponseComponentCommand(other), m_collectDuration(other.m_collectDuration),
      m_currentActivityState(other.m_currentActivityState), m_initialDelay(other.m_initialDelay) {
    m_pool.SetTemplate(other.m_pool.Template());
}

void ShowChipCollectCommand::SetFlyEffectTemplate(Engine::Ref<GoldCoinCollectEffect> effect) {
    // Read before the move below, which leaves effect empty.
    m_initialDelay = effect ? effect->Delay() : 0.0f;
    m_pool.SetTemplate(std::move(effect));
}

void ShowChipCollectCommand::Execute(Input input) {
    if (!IsGameFieldActivity(m_currentActivityState) || !m_pool.HasTemplate()) return;
    Engine::Ref<GoldCoinCollectEffect> effect = m_pool.Take(input.From, input.To, Side<CollectSide>());
    // Starts from the template's stored delay, not the effect's current one, so delays do not add
    // up when an effect is reused.
    effect->SetDelay(m_initialDelay + input.Delay);
    effect->Play();
}

void ShowChipCollectCommand::RemapReferences(const Engine::CloneMap& map) {
    Engine::Ref<GoldCoinCollectEffect> original = m_pool.Template();
    map.Remap(original);
    m_pool.SetTemplate(original);
}

PlayChipRewardCommand::PlayChipRewardCommand(const PlayChipRewardCommand& other)
    : NoResponseComponentCommand(other), m_currentActivityState(other.m_currentActivityState) {
    m_pool.SetTemplate(other.m_pool.Template());
}

Engine::Task<> PlayChipRewardCommand::PlayAsync(Dto dto) {
    // Returning here also skips dto.Increment, so the counter stays as it was.
    if (!IsGameFieldActivity(m_currentActivityState) || !m_pool.HasTemplate()) co_return;
    Engine::Ref<GoldCoinCollectEffect> effect = m_pool.Take(dto.From, dto.To, Side<RewardSide>());
    co_await effect->PlayAsync();
    if (dto.Increment) dto.Increment->Execute();
}

void PlayChipRewardCommand::RemapReferences(const Engine::CloneMap& map) {
    Engine::Ref<GoldCoinCollectEffect> original = m_pool.Template();
    map.Remap(original);
    m_pool.SetTemplate(original);
}

} // namespace Client::Runtime
