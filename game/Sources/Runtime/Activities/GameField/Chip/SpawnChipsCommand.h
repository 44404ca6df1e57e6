/*
 * Puts a ChipsPool behind two command interfaces, one that takes a symbol and returns a chip view
 * and one that takes the view back. The implementations keep no state but the pool reference and
 * forward each call to it. They use that reference without a check, so it has to be set before
 * Execute runs.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

class ISpawnChipsCommand : public Commands::ICommand<Chip, Engine::Ref<ChipView>> {};
class IDespawnChipsCommand : public Commands::INoResponseCommand<Engine::Ref<ChipView>> {};

// ChipsPool::Spawn of the scene's pool.
class SpawnChipsCommand final : public ISpawnChipsCommand {
public:
    explicit SpawnChipsCommand(Engine::Ref<ChipsPool> pool) : m_pool(std::move(pool)) {}
    Engine::Ref<ChipView> Execute(Chip symbol) override { return m_pool->Spawn(symbol); }

private:
    Engine::Ref<ChipsPool> m_pool;
};

// ChipsPool::Despawn of the scene's pool.
class DespawnChipsCommand final : public IDespawnChipsCommand {
public:
    explicit DespawnChipsCommand(Engine::Ref<ChipsPool> pool) : m_pool(std::move(pool)) {}
    void Execute(Engine::Ref<ChipView> chip) override { m_pool->Despawn(chip); }

private:
    Engine::Ref<ChipsPool> m_pool;
};

} // namespace Client::Runtime
