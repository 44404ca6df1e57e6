/*
 * Presses the haptic page's actions and compares the exact sequence of calls that reaches the
 * recording plug-in. The page sits in a private menu and works through the running haptics
 * service, whose clock and stored on/off setting the tests control. Moving the clock matters: a
 * haptic that is still playing is stopped before the next one, which adds a Stop to the recorded
 * calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/Activities/Cheats/Haptic/HapticDebugClass.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/MenuItems.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

namespace Client::Diagnostic {
namespace {

using Client::Cheats::Testing::MenuItem;
using Client::Cheats::Testing::MenuItems;
using Client::Cheats::Testing::Press;
using Calls = std::vector<std::string>;
namespace DM = Velostra::DebugMenu;

// Ends with the dot, so a member's name is appended directly to form an item's id.
constexpr const char* Page = "Client.Diagnostic.HapticDebugClass.";

// The page registered in a menu of its own, over the running haptics service with the
// recording plug-in.
struct HapticPage : Client::Runtime::Haptic::Testing::HapticTest {
    std::shared_ptr<DM::MainDebugMenu> menu = std::make_shared<DM::MainDebugMenu>();
    std::shared_ptr<HapticDebugClass> page = std::make_shared<HapticDebugClass>(menu);

    HapticPage() {
        // The service is brought up before the page is initialized, and the recorded calls are
        // cleared last, so each test starts from an empty list.
        Service();
        page->Initialize();
        plugin->ClearCalls();
    }
    // A derived destructor's body runs before members and base are destroyed, so the page is
    // disposed while the menu and the haptics fixture still exist.
    ~HapticPage() override { page->Dispose(); }

    bool Supported() {
        const DM::Value value = MenuItem<DM::IDebugValue>(*menu, std::string(Page) + "HapticSupported")->Value();
        // The type is tested first because the result of TryGet is dereferenced; a value that is
        // not a bool counts as not supported.
        return value.Is<bool>() && *value.TryGet<bool>();
    }
    // Every action of the page, in the menu's order.
    std::vector<std::string> ActionIds() {
        std::vector<std::string> ids;
        // Only items that can be executed are kept. Their ids are complete, page prefix included,
        // so they can be passed to Press as they are.
        for (const auto& filed : MenuItems(*menu))
            if (std::dynamic_pointer_cast<DM::IDebugMethod>(filed.item)) ids.push_back(filed.item->Id());
        return ids;
    }
};

TEST_F(HapticPage, EachPresetActionPlaysItsPreset) {
    struct Row {
        const char* member;
        int preset;
    };
    // The preset numbers do not follow the order of the actions: SimpleHaptic plays 4, while
    // SelectionHaptic, the fifth row, plays 0.
    for (const Row& row : {Row{"SimpleHaptic", 4}, Row{"MediumImpactImpactHaptic", 5}, Row{"HeavyImpactHaptic", 6},
                           Row{"SuccessImpactHaptic", 1}, Row{"SelectionHaptic", 0}, Row{"WarningHaptic", 2},
                           Row{"FailureHaptic", 3}, Row{"RigidImpactHaptic", 7}, Row{"SoftImpactHaptic", 8}}) {
        SCOPED_TRACE(row.member);
        clock->Advance(std::chrono::seconds(1)); // the last preset has ended
        plugin->ClearCalls();
        Press(*menu, std::string(Page) + row.member);
        EXPECT_EQ(plugin->Calls(), (Calls{"PlayPreset " + std::to_string(row.preset)}));
    }
}

TEST_F(HapticPage, EveryClipHasAnActionNamedAfterItThatPlaysItWithoutAFallback) {
    const std::vector<std::string> actions = ActionIds();
    // The nine preset actions come first and the 131 clips after them. This has to stop the test
    // on a mismatch, since the next line steps nine entries in and would run past the end of a
    // shorter list.
    ASSERT_EQ(actions.size(), 9u + 131u);
    std::vector<std::string> clips(actions.begin() + 9, actions.end());
    std::vector<std::string> expected;
    // The expected ids are built from the enum's own table, leaving out None, so a clip added to
    // the enum without an action, or in a different place, fails here.
    for (const auto& entry : Engine::Enum::Table<HapticDebugClass::Clip>)
        if (entry.value != HapticDebugClass::Clip::None) expected.push_back(std::string(Page) + std::string(entry.name));
    EXPECT_EQ(clips, expected) << "one action per clip, in the library's order";

    for (const char* clip : {"Alert1", "Pop1", "Woodsaw3"}) {
        SCOPED_TRACE(clip);
        // Time moves on so that the previous clip is over; otherwise a Stop would come first in
        // the list.
        clock->Advance(std::chrono::seconds(10));
        plugin->ClearCalls();
        Press(*menu, std::string(Page) + clip);
        EXPECT_EQ(plugin->Calls(), (Calls{"SetLooping false", "SetFallbackPreset -1", std::string("PlayClip ") + clip}));
    }
}

TEST_F(HapticPage, TheStoredSwitchDecidesTheValueAndWhetherAnythingPlays) {
    struct Row {
        const char* name;
        int stored; // -1: no key
        bool supported;
    };
    for (const Row& row : {Row{"no key", -1, true}, Row{"on", 1, true}, Row{"off", 0, false}}) {
        SCOPED_TRACE(row.name);
        // With the key deleted the page must report haptics as supported, so a missing setting
        // counts as on.
        if (row.stored < 0)
            runtime.Settings().DeleteKey("HapticEnabled");
        else
            SetHapticEnabled(row.stored);
        EXPECT_EQ(Supported(), row.supported);
    }

    SetHapticEnabled(0);
    for (const std::string& id : ActionIds()) Press(*menu, id);
    EXPECT_TRUE(plugin->Calls().empty()) << "with haptics off no action plays";
}

TEST_F(HapticPage, ASecondActionStopsTheFirstAtOnce) {
    // The clock stands still between the presses, so each haptic is still playing when the next is
    // asked for. The Stop comes before the new one's calls, and a preset, unlike a clip, sets
    // neither looping nor a fallback.
    Press(*menu, std::string(Page) + "Thunder1");
    Press(*menu, std::string(Page) + "Pop1");
    Press(*menu, std::string(Page) + "WarningHaptic");
    EXPECT_EQ(plugin->Calls(), (Calls{"SetLooping false", "SetFallbackPreset -1", "PlayClip Thunder1", "Stop",
                                      "SetLooping false", "SetFallbackPreset -1", "PlayClip Pop1", "Stop",
                                      "PlayPreset 2"}));
}

TEST_F(HapticPage, WithoutARunningServiceTheActionsDoNothing) {
    // Destroyed at once, so the service is already gone at the first press while the page's
    // actions are still in the menu.
    Engine::GameObject::DestroyImmediate(&Client::Runtime::Haptic::HapticService::Instance()->GetGameObject());
    EXPECT_NO_THROW(Press(*menu, std::string(Page) + "SimpleHaptic"));
    EXPECT_NO_THROW(Press(*menu, std::string(Page) + "Pop1"));
    EXPECT_TRUE(plugin->Calls().empty());
}

} // namespace
} // namespace Client::Diagnostic
