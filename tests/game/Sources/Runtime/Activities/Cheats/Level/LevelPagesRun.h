#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Cheats/Level/ConfigDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Level/LevelDebugClass.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Cheats::Testing {

namespace DM = Velostra::DebugMenu;

// A level of the real game field with the level pages registered in the application's menu
// over the level's context, as the debug scene of the level binds them; their items are found
// in the menu by tab and name and used as the menu's rows use them.
struct LevelPagesRun : Runtime::Testing::GameFieldRunTest {
    std::vector<std::shared_ptr<DM::BaseDebugClass>> pages;

    ~LevelPagesRun() override {
        for (const auto& page : pages) page->Dispose();
    }

    std::shared_ptr<DM::MainDebugMenu> Menu() { return App<DM::MainDebugMenu>(); }

    // The page made over `context` and registered (its container's start, as a binding's).
    template <typename TPage>
    std::shared_ptr<TPage> Register(Engine::DiContainer& context) {
        auto page = std::make_shared<TPage>();
        page->Inject(context);
        page->Initialize();
        pages.push_back(page);
        return page;
    }
    // Both level pages over the level in play.
    void RegisterLevelPages() {
        Engine::DiContainer& context = *root->GetScene().Container();
        Register<LevelDebugClass>(context);
        Register<ConfigDebugClass>(context);
    }

    // Level one is `first` among `count` journey levels ("e2e_1" ...); Play in the lobby, then
    // the level found and its pages registered.
    void PlayLevel(const nlohmann::ordered_json& first, int count = JourneyLevels) {
        WriteJourneyStartingWith(first, count);
        App<Runtime::PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
        EnterLobby();
        PlayFromLobby();
        FindLevel();
        if (HasFatalFailure()) return;
        RegisterLevelPages();
    }

    // The item named `name` in the tab (upper-cased, as the menu files it); null when absent.
    std::shared_ptr<DM::IDebugItem> Find(const std::string& tab, const std::string& name) {
        for (const auto& t : Menu()->Tabs()) {
            if (t->Name() != tab) continue;
            for (const auto& item : t->FreeItems())
                if (item->Name() == name) return item;
            for (const auto& group : *t)
                for (const auto& item : *group)
                    if (item->Name() == name) return item;
        }
        return nullptr;
    }
    std::shared_ptr<DM::IDebugValue> ValueItem(const std::string& tab, const std::string& name) {
        auto item = std::dynamic_pointer_cast<DM::IDebugValue>(Find(tab, name));
        EXPECT_TRUE(item) << "no value \"" << name << "\" in " << tab;
        return item;
    }
    // Runs the action as its row's button does; false when the tab has no such action.
    bool Press(const std::string& tab, const std::string& name) {
        auto item = std::dynamic_pointer_cast<DM::IDebugMethod>(Find(tab, name));
        if (!item) {
            ADD_FAILURE() << "no action \"" << name << "\" in " << tab;
            return false;
        }
        item->Execute({});
        return true;
    }
    bool PressLevel(const std::string& name) { return Press("LEVEL", name); }
    void SetLevelValue(const std::string& name, const DM::Value& value) {
        if (auto item = ValueItem("LEVEL", name)) item->SetValue(value);
    }

    // The level Play loaded is unloaded and a new one is found and its pages registered.
    void ExpectReloadedLevel() {
        const Engine::Ref<Runtime::GameFieldSceneRoot> before = root;
        ASSERT_TRUE(RunUntil([&] { return !before; })) << "the level was not unloaded";
        for (const auto& page : pages) page->Dispose();
        pages.clear();
        drag.reset();
        root = {};
        FindLevel();
    }

    std::string PlayedLevelId() const { return root->Play->Level->Id().value_or("<none>"); }
};

} // namespace Client::Cheats::Testing
