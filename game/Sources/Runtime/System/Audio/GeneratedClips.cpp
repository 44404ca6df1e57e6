#include "game/Sources/Runtime/System/Audio/GeneratedClips.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Client::Runtime::GeneratedClips {

namespace {

using Sfx = PlayOneShotEffect::SoundEffect;
using Type = PlayOneShotEffect::Type;

constexpr int kFrequency = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

enum class Shape { Tone, Sweep, Noise, Chord };

struct Recipe {
    Shape shape;
    double seconds;
    double pitch; // Hz (start pitch of a sweep)
    double gain;
};

// A fixed recipe per id: the id's number moves the pitch within its group.
Recipe RecipeOf(Sfx sfx) {
    const int n = static_cast<int>(sfx);
    const double step = std::pow(2.0, (n % 12) / 12.0);
    switch (ChannelOf(sfx)) {
    case Type::Music: return {Shape::Chord, 4.0, 110.0 * step, 0.18};
    case Type::LobbyAmbient:
    case Type::RaceAmbient:
    case Type::StreakAmbient: return {Shape::Chord, 3.0, 55.0 * step, 0.12};
    case Type::Effect: break;
    }
    switch (sfx) {
    case Sfx::RemoveBlock:
    case Sfx::ThorHit:
    case Sfx::PepperBombHit:
    case Sfx::ChestOpening:
    case Sfx::PiggyBankBreaking:
    case Sfx::ScrewCollect:
    case Sfx::ScrewCollectFull: return {Shape::Noise, 0.12 + 0.02 * (n % 4), 0.0, 0.35};
    case Sfx::GameWin:
    case Sfx::GameHardWin:
    case Sfx::GameLose:
    case Sfx::ChapterCompleted:
    case Sfx::NewChapterUnlocked:
    case Sfx::LevelBarComplete:
    case Sfx::GameStartJingle:
    case Sfx::RaceCongratulation:
    case Sfx::DCLevelStart: return {Shape::Sweep, 0.6, 330.0 * step, 0.3};
    default: break;
    }
    if (n % 3 == 0) return {Shape::Sweep, 0.15 + 0.01 * (n % 5), 440.0 * step, 0.3};
    return {Shape::Tone, 0.08 + 0.01 * (n % 7), 520.0 * step, 0.3};
}

// Deterministic white noise in -1..1.
struct Noise {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

// sin(2 pi hz i / kFrequency) for i = 0, 1, 2, ... by rotating a unit vector one sample's angle
// per step: a few multiplications a sample in place of a sine call (the loops hold millions of
// samples); the drift over a clip of a few seconds stays far below a float's resolution.
struct Oscillator {
    double sine = 0.0, cosine = 1.0, stepSin, stepCos;
    explicit Oscillator(double hz) : stepSin(std::sin(kTwoPi * hz / kFrequency)), stepCos(std::cos(kTwoPi * hz / kFrequency)) {}
    double Next() {
        const double value = sine;
        const double nextSine = sine * stepCos + cosine * stepSin;
        cosine = cosine * stepCos - sine * stepSin;
        sine = nextSine;
        return value;
    }
};

} // namespace

PlayOneShotEffect::Type ChannelOf(PlayOneShotEffect::SoundEffect sfx) {
    switch (sfx) {
    case Sfx::LobbyMusic:
    case Sfx::Background:
    case Sfx::RaceBGM:
    case Sfx::StreakMusic:
    case Sfx::BeachIslandGame:
    case Sfx::WinterWonderlandGame:
    case Sfx::ForestEchoesGame:
    case Sfx::DarkIslandGame:
    case Sfx::PurpleThemeGame:
    case Sfx::AutumnThemeGame: return Type::Music;
    case Sfx::BeachIslandLobby:
    case Sfx::WinterWonderlandLobby:
    case Sfx::ForestEchoesLobby:
    case Sfx::DarkIslandLobby:
    case Sfx::PurpleThemeLobby:
    case Sfx::AutumnThemeLobby: return Type::LobbyAmbient;
    case Sfx::StreakAmbience: return Type::StreakAmbient;
    default: return Type::Effect;
    }
}

std::shared_ptr<::Engine::AudioClip> Make(PlayOneShotEffect::SoundEffect sfx) {
    const Recipe recipe = RecipeOf(sfx);
    const bool loops = ChannelOf(sfx) != Type::Effect;
    const int frames = static_cast<int>(recipe.seconds * kFrequency);
    std::vector<float> data(static_cast<std::size_t>(frames));
    Noise noise{static_cast<std::uint32_t>(sfx) * 2654435761u + 1u};
    // Loops use whole cycles over the clip, so the end meets the start.
    const auto cycles = [&](double hz) { return std::max(1.0, std::round(hz * recipe.seconds)) / recipe.seconds; };
    Oscillator root(cycles(recipe.pitch)), third(cycles(recipe.pitch * 1.25)), fifth(cycles(recipe.pitch * 1.5)), beat(cycles(0.5));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kFrequency;
        const double progress = static_cast<double>(i) / frames;
        double sample = 0.0;
        switch (recipe.shape) {
        case Shape::Tone: sample = std::sin(kTwoPi * recipe.pitch * t); break;
        case Shape::Sweep: {
            // The pitch rises by an octave over the clip (phase of a linear chirp).
            const double phase = recipe.pitch * (t + t * t / (2.0 * recipe.seconds));
            sample = std::sin(kTwoPi * phase);
            break;
        }
        case Shape::Noise: sample = noise.Next(); break;
        case Shape::Chord: {
            const double pulse = 0.75 + 0.25 * beat.Next();
            sample = pulse * (root.Next() + 0.6 * third.Next() + 0.5 * fifth.Next()) / 2.1;
            break;
        }
        }
        // One-shots fade out (and in over 5 ms, so there is no click); loops keep their level.
        double envelope = 1.0;
        if (!loops) envelope = std::min(1.0, t / 0.005) * (1.0 - progress) * (1.0 - progress);
        data[static_cast<std::size_t>(i)] = static_cast<float>(sample * envelope * recipe.gain);
    }
    auto clip = ::Engine::AudioClip::Create(std::string(::Engine::Enum::Name(sfx)), frames, 1, kFrequency);
    if (clip) clip->SetData(data, 0);
    return clip;
}

} // namespace Client::Runtime::GeneratedClips
