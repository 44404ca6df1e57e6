#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugInfoScene.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRunnersHandOver.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Cheats::Testing {

// A level of the real game field played with the debug switch on, beside the game's overlay
// scene "DebugInfo" (its pages register in the application's menu).
struct DebugInfoRunTest : Runtime::Testing::GameFieldRunTest {
    // The builder of "DebugInfo", for the tests that make it again under another name.
    static void BuildDebugInfo(Engine::SceneBuildContext& context) { DebugInfoScene::Build(context); }

    // `level` as level 1, played with the switch on, once the overlay scene is up and its
    // labels are made (a second after its tree first ran).
    void PlayWithDebugInfo(const nlohmann::ordered_json& level) {
        App<Runtime::EnableDebugMenuState>()->SetValue(true);
        PlayLevelOne(level);
        ASSERT_TRUE(RunUntil([&] {
            tree = Scenes().FindObjectOfType<UpdateInvisibleHandDebugInfoTree>();
            view = Scenes().FindObjectOfType<LevelDebugInfoView>();
            return tree && view && tree->IsInit();
        })) << "the overlay never made its labels";
        ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); }));
    }

    // Nine cells: a stack a a b b b c (bottom to top) at (0, 0), a cell locked for five moves at
    // (2, 0), the others empty; a score target out of reach.
    static nlohmann::ordered_json LevelWithAStack() {
        nlohmann::ordered_json level = JourneyLevel(1);
        level["Colors"] = {"a", "b", "c"};
        level["TargetScore"] = 1000; // no win on the way
        level["Field"]["CellsString"] = {"pos:0.0;stack:aabbbc", "pos:1.0", "pos:2.0;m:5", "pos:0.1", "pos:1.1",
                                         "pos:2.1",              "pos:0.2", "pos:1.2",     "pos:2.2"};
        return level;
    }

    Velostra::DebugMenu::MainDebugMenu& Menu() { return *App<Velostra::DebugMenu::MainDebugMenu>(); }

    // The registered item named `name` in the tab `tab` (upper-case), or none.
    template <typename Item>
    std::shared_ptr<Item> ItemNamed(const std::string& tab, const std::string& name) {
        for (const auto& t : Menu().Tabs()) {
            if (t->Name() != tab) continue;
            const auto match = [&](const Velostra::DebugMenu::Group& group) -> std::shared_ptr<Item> {
                for (const auto& item : group)
                    if (item->Name() == name) return std::dynamic_pointer_cast<Item>(item);
                return nullptr;
            };
            if (auto found = match(t->FreeItems())) return found;
            for (const auto& group : *t)
                if (auto found = match(*group)) return found;
        }
        return nullptr;
    }
    std::shared_ptr<Velostra::DebugMenu::IDebugValue> ValueItem(const std::string& tab, const std::string& name) {
        auto item = ItemNamed<Velostra::DebugMenu::IDebugValue>(tab, name);
        EXPECT_TRUE(item) << "no value '" << name << "' in " << tab;
        return item;
    }
    // Runs the action `name` of `tab` through the registry.
    void Invoke(const std::string& tab, const std::string& name) {
        auto item = ItemNamed<Velostra::DebugMenu::IDebugMethod>(tab, name);
        ASSERT_TRUE(item) << "no action '" << name << "' in " << tab;
        item->Execute({});
    }
    void Set(const std::string& tab, const std::string& name, Velostra::DebugMenu::Value value) {
        if (auto item = ValueItem(tab, name)) item->SetValue(value);
    }
    Velostra::DebugMenu::Value Get(const std::string& tab, const std::string& name) {
        auto item = ValueItem(tab, name);
        return item ? item->Value() : Velostra::DebugMenu::Value();
    }

    static Engine::ISettingsStore& Settings() { return Engine::Runtime::Current().Settings(); }

    Engine::Ref<UpdateInvisibleHandDebugInfoTree> tree;
    Engine::Ref<LevelDebugInfoView> view;
};

inline constexpr const char* DebugInfoTab = "DEBUG INFO";
inline constexpr const char* HandTab = "INVISIBLEHAND";

} // namespace Client::Cheats::Testing
