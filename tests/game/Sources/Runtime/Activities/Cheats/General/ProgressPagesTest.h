#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Cheats::Testing {

using Lines = std::vector<std::string>;

// The game's application context on the fake clock with the cheat pages registered in the
// application's debug menu, as the installers do it; items are found, read and pressed
// through the registry by their ids ("Client.Cheats.<Type>.<member>").
struct ProgressPagesTest : Runtime::Testing::EndToEndTest {
    std::shared_ptr<Runtime::PlayerProfile> profile = App<Runtime::PlayerProfile>();
    std::shared_ptr<Velostra::DebugMenu::MainDebugMenu> menu = App<Velostra::DebugMenu::MainDebugMenu>();
    // The menu holds its pages weakly; the installer's binding holds them in the game.
    std::vector<std::shared_ptr<Velostra::DebugMenu::BaseDebugClass>> pages;

    // A page made over the application's context, injected and registered.
    template <typename Page>
    std::shared_ptr<Page> Register() {
        Engine::DiContainer& context = Game().ApplicationContext();
        auto page = std::make_shared<Page>(context);
        page->Inject(context);
        page->Initialize();
        pages.push_back(page);
        return page;
    }

    // The registered item of that id; fails the test when there is none.
    std::shared_ptr<Velostra::DebugMenu::IDebugItem> Item(const std::string& id) {
        for (const auto& tab : menu->Tabs()) {
            for (const auto& item : tab->FreeItems())
                if (item->Id() == id) return item;
            for (const auto& group : *tab)
                for (const auto& item : *group)
                    if (item->Id() == id) return item;
        }
        ADD_FAILURE() << "no item " << id << " in the menu";
        return nullptr;
    }

    void Press(const std::string& id) {
        auto action = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugMethod>(Item(id));
        ASSERT_TRUE(action) << id << " is no action";
        action->Execute({});
    }

    double Read(const std::string& id) {
        auto value = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(Item(id));
        if (!value) {
            ADD_FAILURE() << id << " is no value";
            return -1;
        }
        return value->Value().AsDouble().value_or(-1);
    }

    // "TAB | group | member | name | description | kind" for every item of the page's type, in
    // the menu's order (free items first, then the groups); kind: action, value, read-only value.
    Lines Filed(const std::string& type) {
        Lines lines;
        const std::string prefix = type + ".";
        const auto line = [&](const std::string& tab, const std::string& group, const std::shared_ptr<Velostra::DebugMenu::IDebugItem>& item) {
            if (item->Id().rfind(prefix, 0) != 0) return;
            std::string kind = "action";
            if (auto value = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(item))
                kind = value->ReadOnly() ? "read-only value" : "value";
            lines.push_back(tab + " | " + group + " | " + item->Id().substr(prefix.size()) + " | " + item->Name() + " | " +
                            item->Description() + " | " + kind);
        };
        for (const auto& tab : menu->Tabs()) {
            for (const auto& item : tab->FreeItems()) line(tab->Name(), "-", item);
            for (const auto& group : *tab)
                for (const auto& item : *group) line(tab->Name(), group->Name(), item);
        }
        return lines;
    }
};

} // namespace Client::Cheats::Testing
