/*
 * Checks the lobby's small state holders on their own and then through the installer. The first
 * test pins the starting values and which writes raise Changed, which differs between the states.
 * The second installs the lobby bindings into two child containers of one application container,
 * as two lobby loads would, to separate what is renewed from what is shared.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {
namespace {

TEST(LobbyStatesTest, DefaultsAndChangeEvents) {
    ChapterProgressState progress;
    SelectedLobbyNavigationState tab;
    ShowLobbyNavigationEffectsState effects;
    EXPECT_EQ(progress.Value(), 0.0f);
    EXPECT_EQ(tab.Value(), LobbyNavigation::Home);
    EXPECT_FALSE(effects.Value());
    EXPECT_TRUE(LobbyNavigationBlockState().Value());
    EXPECT_EQ(NumOfLobbyVisitsState().Value(), 0);

    int progressChanges = 0;
    auto a = progress.Changed.Connect([&] { ++progressChanges; });
    progress.SetValue(0.5f);
    // The same value again still counts, so the two writes of 0.5 give two events.
    progress.SetValue(0.5f);
    EXPECT_EQ(progressChanges, 2) << "every write raises, also an unchanged one";

    int effectChanges = 0;
    auto b = effects.Changed.Connect([&] { ++effectChanges; });
    // The state already holds false, so this event comes from the write alone.
    effects.SetValue(false);
    EXPECT_EQ(effectChanges, 1);

    std::vector<LobbyNavigation> tabs;
    auto c = tab.Changed.Connect([&](LobbyNavigation value) { tabs.push_back(value); });
    // Home is already the starting tab, so even the first of these writes is no change.
    tab.SetValue(LobbyNavigation::Home);
    tab.SetValue(LobbyNavigation::Home);
    EXPECT_TRUE(tabs.empty()) << "the selected tab again raises nothing";
    tab.SetValue(LobbyNavigation::Shop);
    EXPECT_EQ(tabs, std::vector<LobbyNavigation>{LobbyNavigation::Shop});

    LobbyHexidentsFlyDelayState delay;
    LobbyInitChapterReadyState ready;
    EXPECT_EQ(delay.Value(), 0.0);
    EXPECT_FALSE(ready.Value());
}

TEST(LobbyStatesTest, EachLobbyLoadGetsFreshPerEntryStates) {
    auto application = std::make_shared<Engine::DiContainer>();
    // Bound in the parent only, so both lobby containers reach this one instance.
    application->Bind<NumOfLobbyVisitsState>().AsSingle();
    application->Resolve<NumOfLobbyVisitsState>()->SetValue(3);
    LobbyInstaller installer;
    auto first = std::make_shared<Engine::DiContainer>(application);
    installer.InstallBindings(*first);
    // Moved off its default of true, so that a state shared with the second lobby would show up as
    // false there.
    first->Resolve<LobbyNavigationBlockState>()->SetValue(false);
    auto second = std::make_shared<Engine::DiContainer>(application);
    installer.InstallBindings(*second);
    EXPECT_TRUE(second->Resolve<LobbyNavigationBlockState>()->Value()) << "a new lobby starts blocked";
    EXPECT_NE(second->Resolve<ShowLobbyNavigationEffectsState>(), first->Resolve<ShowLobbyNavigationEffectsState>());
    EXPECT_EQ(second->Resolve<NumOfLobbyVisitsState>()->Value(), 3) << "the whole-run states keep their values";
}

} // namespace
} // namespace Client::Runtime
