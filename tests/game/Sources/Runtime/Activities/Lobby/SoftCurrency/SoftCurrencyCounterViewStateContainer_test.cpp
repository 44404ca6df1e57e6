/*
 * Checks the container that keeps one currency counter per scene name: a later counter replaces
 * the earlier one, and a destroyed counter drops out of both the lookup and the list. The last
 * test checks that the installer binds the container as a single shared instance.
 */
#include "game/Sources/Runtime/Activities/Lobby/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct SoftCurrencyCountersTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    // The name is only that of the object; the container finds a counter by the scene name given
    // to AddView.
    static Engine::Ref<SoftCurrencyCounterViewState> Counter(const char* name) {
        return Engine::GameObject::Create(name).AddComponent<SoftCurrencyCounterViewState>();
    }
};

TEST_F(SoftCurrencyCountersTest, EachSceneHasOneCounterWhileItLives) {
    SoftCurrencyCounterViewStateContainer counters;
    const auto lobby = Counter("lobby");
    const auto field = Counter("field");
    const auto reloaded = Counter("field again");
    counters.AddView("Lobby", lobby);
    counters.AddView("Activity_Main", field);
    counters.AddView("Activity_Main", reloaded);
    EXPECT_EQ(counters.Find("Activity_Main"), reloaded) << "a scene loaded anew replaces its counter";
    EXPECT_EQ(counters.Find("Shop"), nullptr);
    // Three additions leave two entries, as the second one for "Activity_Main" took the place of
    // the first.
    ASSERT_EQ(counters.Views().size(), 2u);
    EXPECT_EQ(counters.Views()[0], lobby);

    // The test still holds `lobby`, yet that must not keep the destroyed counter in the container.
    Engine::Object::Destroy(&lobby->GetGameObject());
    driver.Step(1);
    EXPECT_EQ(counters.Find("Lobby"), nullptr) << "a counter whose scene is gone reads as none";
    ASSERT_EQ(counters.Views().size(), 1u);
    EXPECT_EQ(counters.Views()[0], reloaded);

    int changes = 0;
    auto connection = reloaded->Changed().Connect([&] { ++changes; });
    reloaded->SetValue(40);
    // Writing 40 again changes nothing in the value but must still notify, hence two changes.
    reloaded->SetValue(40);
    EXPECT_EQ(reloaded->Value(), 40);
    EXPECT_EQ(changes, 2) << "the label follows every write";
}

TEST_F(SoftCurrencyCountersTest, TheInstallerBindsOneContainer) {
    Engine::DiContainer& app = runtime.ApplicationContext();
    SoftCurrencyInstaller().InstallBindings(app);
    EXPECT_EQ(app.Resolve<SoftCurrencyCounterViewStateContainer>(), app.Resolve<SoftCurrencyCounterViewStateContainer>());
}

} // namespace
} // namespace Client::Runtime
