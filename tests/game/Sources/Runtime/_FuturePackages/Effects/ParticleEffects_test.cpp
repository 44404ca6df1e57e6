/*
 * Checks that particle effects start or switch something without holding up their caller:
 * PlayAsync returns a finished task while the particles live on. IsPlaying follows the particles
 * instead, until the emission is over and the last of them has died. The fixture links one effect
 * to a parent system with a child, and the tests move game time forward with Wait to look at both
 * moments. Further tests cover the emission switches, the UI particle component and null links,
 * which log an error but still complete.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Media/ParticleSystem.h"
#include "engine/Media/UIParticle.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/EnableEmissionEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/PlayInterfaceParticlesEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/PlayParticlesEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Client::Runtime::PlayParticlesEffect;
using ::Engine::ParticleSystem;
using ::Engine::Ref;

// A burst of one second whose particles live half a second, with one child system.
struct ParticleEffectsTest : EffectTest {
    ::Engine::GameObject& burst = Object("Burst");
    // Members are initialised in the order they are declared, so `burst` must stay above the two
    // systems built on it.
    ParticleSystem& system = Quiet(burst.AddComponent<ParticleSystem>());
    ParticleSystem& child =
        Quiet(::Engine::GameObject::Create("Sparks", &burst.GetTransform()).AddComponent<ParticleSystem>());
    PlayParticlesEffect& effect = Object("Effect").AddComponent<PlayParticlesEffect>();

    ParticleEffectsTest() { effect.m_particle = Ref<ParticleSystem>(system); }

    // Brings a system to a known state: nothing emitted or alive, no loop, and fixed times from
    // which the waits below follow. It returns its argument so that it can wrap a member's
    // initialiser.
    static ParticleSystem& Quiet(ParticleSystem& p) {
        p.Stop(false, ::Engine::ParticleSystemStopBehavior::StopEmittingAndClear); // played on awake
        p.main.loop = false;
        p.main.duration = 1.0f;
        p.main.startLifetime = 0.5f;
        return p;
    }
    void Wait(int milliseconds) { driver.StepFor(std::chrono::milliseconds(milliseconds)); }
};

TEST_F(ParticleEffectsTest, PlayAsyncFinishesAtOnceWhileTheParticlesPlayOn) {
    ::Engine::Task<> play = effect.PlayAsync();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(child.IsPlaying()) << "with children by default";
    EXPECT_EQ(effect.Duration(), 1.0f);
    // Emission ends at 1.0 s and a particle born last lives until about 1.5 s, so 1.25 s falls
    // between the two; 300 ms more reach 1.55 s.
    Wait(1250);
    EXPECT_TRUE(effect.IsPlaying()) << "emission over, the last particles live";
    Wait(300);
    EXPECT_FALSE(effect.IsPlaying()) << "after the duration and the lifetime";
}

TEST_F(ParticleEffectsTest, WithoutChildrenOnlyTheSystemItselfPlays) {
    effect.m_withChildren = false;
    effect.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleEffectsTest, CompleteStopsTheEmissionAndLetsTheParticlesRunOut) {
    system.main.loop = true;
    effect.Play();
    // Without the loop the burst would be gone after about 1.5 s; after 3 s it still runs, and
    // Complete has to end it.
    Wait(3000);
    effect.Complete();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying());
    // Just over the lifetime of 0.5 s, the longest a particle can outlive the emission.
    Wait(550);
    EXPECT_FALSE(effect.IsPlaying());
}

// A sequence goes on at once after the particles and, when it ends, completes them.
TEST_F(ParticleEffectsTest, SequenceGoesOnAtOnceAndStopsTheEmissionAtItsEnd) {
    system.main.loop = true;
    InstantEffect& after = Instant("after");
    auto& sequence = Object("Sequence").AddComponent<SequenceEffect>();
    sequence.Add(Ref<Effect<>>(effect)).Add(Ref<Effect<>>(after));
    // Both children return finished tasks, so the sequence reaches its end within this call,
    // without a frame.
    EXPECT_TRUE(sequence.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(after.plays, 1);
    // The system loops and no time has passed, so the emission can only have been stopped by the
    // end of the sequence.
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleEffectsTest, WithoutASystemNothingPlaysAndTheErrorIsLogged) {
    effect.m_particle = nullptr;
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("The particle system is missing."));
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.Duration(), 0.0f);
    // No check follows: the call just has to return without throwing when there is no system.
    effect.Complete();
}

TEST_F(ParticleEffectsTest, EmissionEffectsSwitchTheEmission) {
    effect.Play();
    auto& off = Object("Off").AddComponent<DisableEmissionEffect>();
    auto& on = Object("On").AddComponent<EnableEmissionEffect>();
    off.m_particleSystem = Ref<ParticleSystem>(system);
    on.m_particleSystem = Ref<ParticleSystem>(system);
    EXPECT_TRUE(off.PlayAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(system.emission.enabled);
    EXPECT_FALSE(system.IsEmitting());
    // No time has passed since Play, so the burst is still in its emitting second and goes on as
    // soon as the emission is enabled.
    on.Play();
    EXPECT_TRUE(system.emission.enabled);
    EXPECT_TRUE(system.IsEmitting());
    EXPECT_FALSE(on.IsPlaying());

    on.m_particleSystem = nullptr;
    on.Play();
    EXPECT_TRUE(log->Contains("The particle system is missing."));
}

TEST_F(ParticleEffectsTest, InterfaceParticlesEffectTellsTheComponentToPlay) {
    auto& particle = Object("Ui").AddComponent<::Engine::UIParticle>();
    auto& play = Object("Play").AddComponent<::Internal::Effects::PlayInterfaceParticlesEffect>();
    play.m_particle = Ref<::Engine::UIParticle>(particle);
    EXPECT_TRUE(play.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(particle.IsPlaying());
    // The list is compared whole, so a repeated or additional call would fail here.
    EXPECT_EQ(particle.Calls(), (std::vector<std::string>{"Play"}));
    EXPECT_FALSE(play.IsPlaying());

    play.m_particle = nullptr;
    play.Play();
    EXPECT_TRUE(log->Contains("The UI particle is missing."));
}

} // namespace
} // namespace Effects::Testing
