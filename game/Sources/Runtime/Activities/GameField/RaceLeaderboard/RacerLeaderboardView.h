/*
 * Ties together the parts of one standings card so that other code can fill it without knowing its
 * objects. The references are set from outside after the component is added; the tree then reads
 * them through the getters to execute the commands and play the effect. Copying takes two steps,
 * Clone and then RemapReferences, as the copy starts out with the original's references.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardAvatarCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardFirstCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/SetRacerLeaderboardNameCommand.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// One row of the race standings on the level-won popup: its four commands and the effect
// played when the player's level counts up.
class RacerLeaderboardView final : public Engine::Behaviour {
public:
    Engine::Ref<SetRacerLeaderboardAvatarCommand> m_setAvatar;
    Engine::Ref<SetRacerLeaderboardFirstCommand> m_setFirst;
    Engine::Ref<SetRacerLeaderboardLevelCommand> m_setLevel;
    Engine::Ref<SetRacerLeaderboardNameCommand> m_setName;
    // May stay unset: the tree plays it only when the reference holds an effect, while an unset
    // command raises an error.
    Effects::EffectRef m_levelIncreasedEffect;

    const Engine::Ref<SetRacerLeaderboardAvatarCommand>& SetAvatar() const noexcept { return m_setAvatar; }
    const Engine::Ref<SetRacerLeaderboardFirstCommand>& SetFirst() const noexcept { return m_setFirst; }
    const Engine::Ref<SetRacerLeaderboardLevelCommand>& SetLevel() const noexcept { return m_setLevel; }
    // The row's name command; the object's own SetName(name) stays reachable beside it.
    using Engine::Behaviour::SetName;
    const Engine::Ref<SetRacerLeaderboardNameCommand>& SetName() const noexcept { return m_setName; }
    const Effects::EffectRef& LevelIncreasedEffect() const noexcept { return m_levelIncreasedEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RacerLeaderboardView>(*this); }
    // A reference left out here would keep a cloned row writing to the original's card, so a new
    // reference field needs its own line.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_setAvatar);
        map.Remap(m_setFirst);
        map.Remap(m_setLevel);
        map.Remap(m_setName);
        map.Remap(m_levelIncreasedEffect);
    }
};

} // namespace Client::Runtime
