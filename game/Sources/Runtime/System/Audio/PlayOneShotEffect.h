#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Enum.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// The channels and sound ids of the audio player (declared apart so the player's effect base
// can name its input type).
struct PlayOneShotEffectIds {
    // The channel of a sound: one overlapping one-shot channel and four looping beds.
    HEX_NESTED_ENUM(Type, std::int32_t, (Music, 0), (Effect, 1), (LobbyAmbient, 2), (RaceAmbient, 3), (StreakAmbient, 4));

    HEX_NESTED_ENUM(SoundEffect, std::uint8_t,
        (ButtonClicks, 0), (ButtonClicksInactive, 1), (ChipsPickup, 2), (PlaceChips, 3),
        (RemoveBlock, 4), (BankUpdate, 5), (ChipMerge, 6), (ChipsCollecting1, 7),
        (ChipsCollecting2, 8), (CoinsCollecting, 9), (LiveRestoring, 10), (LockedTilesActivation, 11),
        (SpecialTileActivation, 12), (GameWin, 13), (GameLose, 14), (LevelRestart, 15),
        (PowerUpApplying, 16), (FeatureUnlock, 17), (ChapterCompleted, 18), (NewChapterUnlocked, 19),
        (WarningRunOutOfSpace, 20), (IslandPopulatingSmall, 21), (IslandPopulatingMid, 22), (IslandPopulatingLarge, 23),
        (LeaderboardProgressionUp, 24), (WeeklyQuestCount, 25), (WeeklyQuestStarFlying, 26), (WeeklyQuestStarLanding, 27),
        (WeeklyQuestTreasureChest, 28), (BeachIslandLobby, 29), (WinterWonderlandLobby, 30), (ForestEchoesLobby, 31),
        (DarkIslandLobby, 32), (PurpleThemeLobby, 33), (LobbyMusic, 34), (HexidentsWinFlying, 35),
        (CoinsSplash, 36), (CoinsAccentHUD, 37), (WinScreenClose, 38), (LevelBarComplete, 39),
        (GameStartJingle, 40), (GameStartPlayAreaDrop, 41), (GameStartChipsToHUD, 42), (GameStartHUDNumberAppear, 43),
        (RaceRewardOverlay, 44), (AutumnThemeLobby, 45), (BeachIslandGame, 46), (WinterWonderlandGame, 47),
        (ForestEchoesGame, 48), (DarkIslandGame, 49), (PurpleThemeGame, 50), (AutumnThemeGame, 51),
        (PowerUpIntro, 52), (StreakAmbience, 53), (StreakFalling, 54), (StreakEndFalling, 55),
        (StreakFallingBirds, 56), (StreakJump, 57), (StreakReward, 58), (StreakLobbyBalloon, 59),
        (LobbyEventAccent, 60), (RaceCarIdle, 61), (RaceCarAccelerate, 62), (RaceCongratulation, 63),
        (RaceBGM, 64), (RaceLobbyFlag, 65), (LeagueLobbyTrophy, 66), (StreakLava, 67),
        (HexidentCheering, 68), (PowerUpUnlock, 69), (StreakMusic, 70), (DCPopupIntro, 71),
        (DCLevelStart, 72), (DCCoinMatch, 73), (DCCoinsSpreading, 74), (WWPopup, 75),
        (WWSpin, 76), (WWReward, 77), (ThorPopup, 78), (ThorJump, 79),
        (ThorHit, 80), (GameHardWin, 81), (SwapPowerUpHold, 82), (SwapPowerUpDrop, 83),
        (ChestOpening, 84), (GamMatch, 85), (GamSpreading, 86), (ScrewCollect, 87),
        (ScrewCollectFull, 88), (SleepingTileAwake, 89), (Background, 90), (PiggyBankBreaking, 91),
        (ChickenStruggle, 92), (ChickenLayEgg, 93), (PepperBombFly, 94), (PepperBombHit, 95),
        (ChickenEggCollected, 96));
};

// The game's one audio player, in the long-lived scene "System_Audio". A sound id maps, through
// the sound list, to a clip, a channel and a volume.
// - Play(id): the first entry of the id in list order; none raises InvalidOperationError
//   "Sound effect <name> not found". `Effect` entries play as one-shots (volume as the scale;
//   earlier ones keep playing); the looping channels take the clip and the volume, loop, and
//   start from the beginning, replacing what they played. Any other channel value raises
//   ArgumentOutOfRangeError. A missing channel source raises MissingObjectError.
// - PlayAsync(id): Play, then a finished task (it does not wait for the clip).
// - Complete does nothing, IsPlaying is false, Duration 0.
class PlayOneShotEffect final : public ::Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect> {
public:
    using Type = PlayOneShotEffectIds::Type;
    using SoundEffect = PlayOneShotEffectIds::SoundEffect;

    // One entry of the sound list.
    class Sound final {
    public:
        std::string m_name;
        SoundEffect m_sfx = SoundEffect::ButtonClicks;
        Type m_type = Type::Music;
        std::shared_ptr<::Engine::AudioClip> m_clip;

        Sound() = default;
        Sound(SoundEffect sfx, Type type, std::shared_ptr<::Engine::AudioClip> clip, float volume = 1.0f);

        SoundEffect SFX() const noexcept { return m_sfx; }
        Type GetType() const noexcept { return m_type; }
        const std::shared_ptr<::Engine::AudioClip>& Clip() const noexcept { return m_clip; }
        float Volume() const noexcept { return m_volume; }
        // Clamped to [0, 1] (NaN gives 0).
        void SetVolume(float volume) noexcept;

    private:
        float m_volume = 1.0f;
    };

    ::Engine::Ref<::Engine::AudioSource> m_audioSourceMusic;
    ::Engine::Ref<::Engine::AudioSource> m_audioSourceEffect;
    ::Engine::Ref<::Engine::AudioSource> m_audioSourceLobbyAmbient;
    ::Engine::Ref<::Engine::AudioSource> m_audioSourceRaceAmbient;
    ::Engine::Ref<::Engine::AudioSource> m_audioSourceStreakAmbient;

    void Play(SoundEffect sfx) override;
    ::Engine::Task<> PlayAsync(SoundEffect sfx) override;

    // Plays a clip directly on a channel (the rule of Play).
    void PlayClip(const std::shared_ptr<::Engine::AudioClip>& clip, Type soundType, float volume);

    const std::vector<Sound>& Sounds() const noexcept { return m_sounds; }
    // Sets the sound list (what the scene builder does): each entry's name is rewritten from
    // its id, and a repeated id logs "Duplicate sound effect <name> in <object name>"; at run
    // time the first entry of an id wins.
    void SetSounds(std::vector<Sound> sounds);

    // Action nodes that play a clip on a channel when run; the property form reads the clip
    // and the volume at run time. Success.
    ::BehaviorTree::NodePtr PlayAudioClipAsNode(std::shared_ptr<::Engine::AudioClip> clip, Type soundType, float volume);
    ::BehaviorTree::NodePtr PlayAudioClipAsNode(::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Engine::AudioClip>> clip,
                                               Type soundType, ::BehaviorTree::ReadOnlyPropertyPtr<float> volume);
    // Action nodes that stop that channel's source when run; Success.
    ::BehaviorTree::NodePtr StopMusic();
    ::BehaviorTree::NodePtr StopEffect();
    ::BehaviorTree::NodePtr StopLobbyAmbient();
    ::BehaviorTree::NodePtr StopRaceAmbient();
    ::BehaviorTree::NodePtr StopStreakAmbient();

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlayOneShotEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override;

private:
    ::Engine::AudioSource& Source(Type soundType);
    ::BehaviorTree::NodePtr StopNode(Type soundType);

    std::vector<Sound> m_sounds;
};

} // namespace Client::Runtime
