/*
 * Checks the components that trigger sounds and effects: delayed and immediate sound components,
 * button click sounds, and switches tied to an object's active state. The sound tests play through
 * the audio scene's player and judge the result by the calls recorded on its effect source, which
 * Shots counts and LastShot names. A component gets its player by injection or through a setter,
 * and some tests leave it out on purpose. The switch test needs no sound and counts calls on a
 * small effect instead.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Audio/EffectSwitches.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {
namespace {

using Sfx = PlayOneShotEffect::SoundEffect;

// The real audio scene; components made later in the test scene get its player injected.
struct SoundComponentTest : AudioTest {
    // The audio scene loads in the initialiser list, before the body sets the active scene, so
    // objects created by the tests go into the test's scene and not the audio scene.
    SoundComponentTest() : player(LoadSystemAudio()) { runtime.Scenes().SetActiveScene(scene); }

    template <typename T>
    T& Injected(::Engine::GameObject& object) {
        return runtime.ApplicationContext().InstantiateComponent<T>(object);
    }
    // One-shots asked of the effect channel so far (finished ones included), and the last.
    std::size_t Shots() const {
        std::size_t shots = 0;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Each match adds 1, and other calls such as Stop add 0.
        for (const std::string& call : player.m_audioSourceEffect->Calls()) shots += call.rfind("PlayOneShot ", 0) == 0;
        return shots;
    }
    // Cuts the 12 characters of "PlayOneShot ", so "PlayOneShot ChipMerge" gives "ChipMerge". The
    // last call must be a one-shot: an empty list has no last call, and a shorter entry such as
    // "Stop" makes substr throw.
    std::string LastShot() const { return player.m_audioSourceEffect->Calls().back().substr(12); }

    PlayOneShotEffect& player;
};

// The test never steps the runtime, so a sound put off even by one frame would be missing from the
// count.
TEST_F(SoundComponentTest, ADelayOfZeroPlaysInsidePlay) {
    auto& sound = Injected<PlaySoundEffect>(::Engine::GameObject::Create("Flip"));
    sound.m_soundEffect = Sfx::PlaceChips;
    sound.Play();
    ASSERT_EQ(Shots(), 1u);
    EXPECT_EQ(LastShot(), "PlaceChips");
    EXPECT_FALSE(sound.IsPlaying());

    auto& click = Injected<ButtonClickSoundEffect>(::Engine::GameObject::Create("Click"));
    EXPECT_TRUE(click.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(LastShot(), "ButtonClicks");
}

TEST_F(SoundComponentTest, ADelayedPlayWaitsAndIsDroppedWhenTheComponentGoesFirst) {
    auto& later = Injected<PlaySoundEffect>(::Engine::GameObject::Create("Later"));
    later.m_soundEffect = Sfx::ChipMerge;
    later.SetDelay(0.25f);
    ::Engine::Task<> play = later.PlayAsync();
    Step(8); // 125 ms
    EXPECT_EQ(Shots(), 0u);
    EXPECT_FALSE(play.IsCompleted());
    // Now 18 steps have passed, about 281 ms, which is beyond the 250 ms delay.
    Step(10);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    ASSERT_EQ(Shots(), 1u);
    EXPECT_EQ(LastShot(), "ChipMerge");

    ::Engine::GameObject& doomed = ::Engine::GameObject::Create("Doomed");
    auto& gone = Injected<PlaySoundEffect>(doomed);
    gone.m_soundEffect = Sfx::GameLose;
    gone.SetDelay(0.25f);
    ::Engine::Task<> dropped = gone.PlayAsync();
    ::Engine::Object::Destroy(&doomed);
    // These 20 steps last 312 ms, so the delay would have run out. The task must still complete,
    // or code awaiting it would hang, but the count stays at 1.
    Step(20);
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_EQ(Shots(), 1u) << "nothing played by a destroyed component";

    // AddComponent skips injection, unlike Injected, so this component has no player.
    auto& orphan = ::Engine::GameObject::Create("Orphan").AddComponent<PlaySoundEffect>();
    EXPECT_TRUE(orphan.PlayAsync().IsCompletedSuccessfully()) << "without a player nothing happens";
}

// The count runs 2, 5, 6, 7: two components on the first click, three on the second, one direct
// call, then only the injected component once the other two are destroyed.
TEST_F(SoundComponentTest, ClickSoundsListenWhileTheyLiveAndNeedAButton) {
    ::Engine::GameObject& object = ::Engine::GameObject::Create("Button");
    auto& button = object.AddComponent<::Engine::Button>();
    Injected<PlayButtonSfx>(object);
    auto& offer = object.AddComponent<PlaySpecialOfferButtonSfx>();
    offer.SetPlayOneShotEffect(player);
    button.onClick.Invoke();
    EXPECT_EQ(Shots(), 2u) << "each component plays the click";
    EXPECT_EQ(LastShot(), "ButtonClicks");
    auto& piggy = object.AddComponent<PlayPiggyIconButtonSfx>();
    piggy.SetPlayOneShotEffect(player);
    button.onClick.Invoke();
    EXPECT_EQ(Shots(), 5u) << "the piggy icon's sound plays with the others";
    piggy.PlaySfx();
    EXPECT_EQ(Shots(), 6u) << "a template may call the sound directly";
    EXPECT_EQ(LastShot(), "ButtonClicks");
    ::Engine::Object::DestroyImmediate(&piggy);

    ::Engine::Object::DestroyImmediate(&offer);
    button.onClick.Invoke();
    EXPECT_EQ(Shots(), 7u) << "the destroyed components' listeners are gone";

    ::Engine::GameObject& bare = ::Engine::GameObject::Create("NoButton");
    EXPECT_NO_THROW(Injected<PlayButtonSfx>(bare));

    ::Engine::GameObject& lone = ::Engine::GameObject::Create("OfferIcon");
    auto& icon = lone.AddComponent<::Engine::Button>();
    lone.AddComponent<PlaySpecialOfferButtonSfx>(); // the loader never set the player
    bool opened = false;
    icon.onClick.AddListener([&] { opened = true; });
    // The sound component fails for lack of a player, but that must not block the button. The
    // error is logged instead of leaving Invoke, and the other listener still runs.
    EXPECT_NO_THROW(icon.onClick.Invoke());
    EXPECT_TRUE(opened) << "the button's own action still runs";
    EXPECT_GE(log->ExceptionCount(), 1u);
}

// Counts plays and completes.
struct CountingEffect final : ::Effects::PlayableEffect<> {
    int plays = 0, completes = 0;
    ::Engine::Task<> PlayAsync() override {
        ++plays;
        return ::Engine::Task<>::CompletedTask();
    }
    void Complete() override { ++completes; }
};

TEST_F(AudioTest, EffectSwitchesFollowTheirObject) {
    ::Engine::GameObject& object = ::Engine::GameObject::Create("Switch");
    // Inactive while the switches are added, so none of them reacts before its effect has been
    // assigned.
    object.SetActive(false);
    auto& effect = ::Engine::GameObject::Create("Effect").AddComponent<CountingEffect>();
    object.AddComponent<PlayOnEnabledEffect>().m_effect = effect;
    object.AddComponent<CompleteOnDisableEffect>().m_effect = effect;
    object.AddComponent<PlayOnEnabledEffect>(); // no effect: nothing
    // The object goes on, off and on again. The two activations give two plays; the single
    // deactivation gives two completes, because the play switch also completes its effect when it
    // is disabled.
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(effect.plays, 2);
    EXPECT_EQ(effect.completes, 2) << "one from each switch";
}

} // namespace
} // namespace Client::Runtime::Testing
