#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Json/JsonFields.h"
#include "game/Sources/Runtime/Configuration/DefaultHapticClip.h"

namespace Client::Runtime::Haptic {

// The presets of the haptics plug-in by number; None (-1) is no preset.
HEX_ENUM(HapticPreset, std::int32_t, (None, -1), (Selection, 0), (Success, 1), (Warning, 2), (Failure, 3), (LightImpact, 4),
         (MediumImpact, 5), (HeavyImpact, 6), (RigidImpact, 7), (SoftImpact, 8));

// The haptics table: which vibration serves which moment of the game. JSON keys are the
// member names; enums travel as member names (an unknown name reads as None).
struct HapticConfig {
    static constexpr std::string_view ConfigName = "haptics_configuration";
    static constexpr std::string_view ResourceName = "HapticsConfiguration";
    static constexpr std::string_view TypeName = "HapticConfig";

    HEX_NESTED_ENUM(EntryType, std::int32_t,
        (None, 0), (HapticSettingEnable, 1), (PlaceStack, 2), (CollectChips, 3),
        (UnlockFeature, 4), (UnlockStack, 5), (GetLTEReward, 6), (GetLevelReward, 7),
        (BuyInShop, 8), (CollectCoins, 9), (CompleteLevel, 10), (CompleteChapter, 11),
        (UseHammerPowerUp, 12), (UseShufflePowerUp, 13), (UseSwipePowerUp, 14), (GetInfiniteLife, 15),
        (ActivateUnlockStackMechanic, 16), (ButtonPress, 17), (AppearHexidentOnIsland, 18), (CloseToLoseLevel, 19),
        (ChipsPickup, 20), (EndOfMerge, 21), (HexidentsLanding, 22), (SelectDCDay, 23),
        (GetDCProgress, 24), (GetDCReward, 25), (SelectDCRewardView, 26), (SetDCEnableNotification, 27),
        (LaunchWW, 28), (ContinueSpinningWW, 29), (EndSpinningWW, 30), (GetWWReward, 31),
        (CollectGem, 32), (GemGoalComplete, 33), (CollectCoin, 34), (CoinsGoalComplete, 35),
        (CollectWoodenPlank, 36), (WoodenPlankGoalComplete, 37), (CollectRacePrize, 38), (WinRace, 39),
        (OpenActiveRaceScreen, 40), (StartNewRace, 41), (CollectSleepingTile, 42), (SleepingTileGoalComplete, 43),
        (SleepingTileAwake, 44), (ChickenNest, 45), (ChickenNestGoalComplete, 46), (PepperBombsLaunch, 47),
        (PepperBombsDisappearing, 48), (PiggyBankBreaking, 49));

    // One row. It plays its clip when Clip is not None; else its preset when
    // FallbackHapticPreset is not -1 (with a clip: the preset played where clips cannot be);
    // else a constant vibration of Amplitude (0..1) for Duration seconds.
    struct HapticEntry {
        EntryType Type = EntryType::None;
        DefaultHapticClip Clip = DefaultHapticClip::None;
        std::int32_t FallbackHapticPreset = 0;
        float Amplitude = 0.0f;
        float Duration = 0.0f;

        bool operator==(const HapticEntry&) const = default;
    };

    std::vector<HapticEntry> Entries;

    // The first row of that type; none when there is no such row.
    std::optional<HapticEntry> FirstEntry(EntryType type) const;

    // The table from text; none, logged, when the text is no JSON object.
    static std::optional<HapticConfig> Parse(std::string_view text);
};

HEX_JSON_FIELDS(HapticConfig::HapticEntry, (Type, "Type"), (Clip, "Clip"), (FallbackHapticPreset, "FallbackHapticPreset"),
                (Amplitude, "Amplitude"), (Duration, "Duration"));
HEX_JSON_FIELDS(HapticConfig, (Entries, "Entries"));

} // namespace Client::Runtime::Haptic
