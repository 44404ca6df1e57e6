/*
 * Checks that a date state and a flag state are bound once per container and belong to the
 * application, not to the window's scene. One test installs the bindings into a bare container.
 * The other lets a component of a short-lived scene receive both states by injection and write
 * them in its start, then unloads the scene and reads the values back from the application
 * context.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/DailyChallengeInstaller.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;

// What the window's play button does with the two states, from a component of its scene.
class StartsADay final : public Engine::Behaviour {
public:
    std::shared_ptr<DailyChallengeDateState> date;
    std::shared_ptr<ShowDailyChallengeWindowState> shown;
    void Inject(Engine::DiContainer& container) override {
        date = container.Resolve<DailyChallengeDateState>();
        shown = container.Resolve<ShowDailyChallengeWindowState>();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StartsADay>(*this); }

protected:
    // Needs both pointers, so injection has to come before the start. The flag is false when newly
    // installed, so reading true later proves that this write arrived.
    void Start() override {
        date->SetValue(DateTime(2026, 3, 5));
        shown->SetValue(true);
    }
};

struct DailyChallengeInstallerTest : Engine::Testing::EngineTest {};

TEST_F(DailyChallengeInstallerTest, BindsEachStateOnceAndKeepsABindingMadeBefore) {
    Engine::DiContainer container;
    auto earlier = std::make_shared<DailyChallengeDateState>();
    // Bound ahead of the installer, which has to notice it and leave it alone. A replaced binding
    // would resolve to another object, and the pointer comparison below would fail.
    container.BindInstance<DailyChallengeDateState>(earlier);
    DailyChallengeInstaller installer;
    installer.InstallBindings(container);
    installer.InstallBindings(container); // a second install binds nothing twice
    EXPECT_EQ(container.Resolve<DailyChallengeDateState>(), earlier);
    const auto shown = container.Resolve<ShowDailyChallengeWindowState>();
    EXPECT_EQ(container.Resolve<ShowDailyChallengeWindowState>(), shown) << "single";
    EXPECT_FALSE(shown->Value());
}

// The game's application context holds both states: what the window's scene wrote is there for
// the game field after the window's unload.
TEST_F(DailyChallengeInstallerTest, TheApplicationContextsStatesOutliveTheWindowScene) {
    ApplicationStartup::InstallApplicationContext(runtime);
    runtime.Scenes().Registry().Register("Window", [](Engine::SceneBuildContext& context) {
        context.CreateGameObject("Play").AddComponent<StartsADay>();
    });
    runtime.Scenes().LoadSceneAsync("Window", Engine::LoadSceneMode::Additive);
    // Loading is asynchronous, so frames must pass before the scene is loaded and its component
    // has started; the unload below waits in the same way.
    driver.Step(3);
    ASSERT_TRUE(runtime.Scenes().GetSceneByName("Window").IsLoaded());
    runtime.Scenes().UnloadSceneAsync("Window");
    driver.Step(3);
    ASSERT_FALSE(runtime.Scenes().GetSceneByName("Window").IsValid());

    // Both states are resolved afresh here. Had they belonged to the unloaded scene, the values
    // written there would be gone.
    Engine::DiContainer& application = runtime.ApplicationContext();
    EXPECT_EQ(application.Resolve<DailyChallengeDateState>()->Value(), DateTime(2026, 3, 5));
    EXPECT_TRUE(application.Resolve<ShowDailyChallengeWindowState>()->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
