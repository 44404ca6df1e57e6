/*
 * Turns the descriptors of the debug pages into lines of text and compares them with a golden file
 * kept beside the source. The test gathers the descriptors, Dump walks the members of one page,
 * and Line formats the item the menu's own factory makes for each member that carries a debug
 * attribute. The order of the page list and of the members inside a page sets the order of the
 * lines, so moving either changes what is compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/Cheats/General/AdsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/ChapterDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/DailyChallengeDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/EconomyDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/LeaderboardDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/RaceDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/RateUsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/StreakDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/WeeklyQuestsDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/General/WinnersWheelDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Haptic/HapticDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"
#include "game/Sources/Runtime/Activities/Cheats/Level/ConfigDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Level/LevelDebugClass.h"
#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"
#include "packages/debugmenu/BuiltIn/VersionDebugClass.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Items/IPinnable.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/AnalyticsTrace.h"

namespace Client::Cheats {
namespace {

namespace DM = Velostra::DebugMenu;

// A text on one line: a line break reads "\\n".
std::string OneLine(const std::string& text) {
    std::string line;
    // Both arms of the conditional need one type, so the plain character is wrapped in a string as
    // well. The three characters of "a", a line break and "b" become the four characters a\nb,
    // which keeps one item on one line of the dump.
    for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// One line per item the menu makes of a page, in the menu's order (values, then actions):
// "id | kind | TAB | group | name | description | read-only (values) | pin".
std::string Line(const DM::IDebugItem& item, const DM::BaseDebugAttribute& record) {
    // The casts give null for an item that lacks the interface; whatever is not an IDebugValue is
    // written as an action.
    const auto* value = dynamic_cast<const DM::IDebugValue*>(&item);
    const auto* pinnable = dynamic_cast<const DM::IPinnable*>(&item);
    // The dash covers two cases: an item that cannot be pinned and one that can be but is not.
    std::string pin = "-";
    if (pinnable && pinnable->Pinned()) {
        // "%g" writes at most 13 characters with its default precision, so the text stays well
        // within 64. It also drops trailing zeros: 10.0 and 0.5 read "pinned 10,0.5".
        char at[64];
        std::snprintf(at, sizeof at, "pinned %g,%g", pinnable->ScreenPosition().x, pinnable->ScreenPosition().y);
        pin = at;
    }
    // The null test has to come first, because the second condition dereferences value.
    const std::string access = !value ? "-" : value->ReadOnly() ? "read-only" : "editable";
    // Tab and group are taken from the attribute record, the other columns from the finished item.
    return item.Id() + " | " + (value ? "value" : "action") + " | " + record.TabName + " | " + record.GroupName + " | " +
           OneLine(item.Name()) + " | " + OneLine(item.Description()) + " | " + access + " | " + pin;
}

std::vector<std::string> Dump(const DM::PageDescriptor& page) {
    std::vector<std::string> lines;
    // Pointers in the list avoid copying the two collections. A member without a DebugValue
    // attribute gives an empty record and adds no line.
    for (const auto* members : {&page.Fields, &page.Properties})
        for (const auto& member : *members)
            if (auto record = DM::MemberInfoExtension::GetCustomAttribute<DM::DebugValue>(member.get(), false))
                lines.push_back(Line(*DM::DebugItemFactory::Create(record, member, {}), *record));
    for (const auto& method : page.Methods)
        if (auto record = DM::MemberInfoExtension::GetCustomAttribute<DM::DebugMethod>(method.get(), false))
            lines.push_back(Line(*DM::DebugItemFactory::Create(record, method), *record));
    return lines;
}

// Every page the game's installers bind, as the menu lists it; a change of any id, tab,
// group, name, description, editability or pin shows in the diff against the checked-in dump.
TEST(DebugPagesDump, EveryPageMatchesTheCheckedInDump) {
    // Only addresses are kept here, so each descriptor must outlive the loop below. The list is
    // written by hand: a new page is covered once it is added here and to the dump.
    const std::vector<const DM::PageDescriptor*> pages = {
        &DM::FpsDebugClass::Describe(),
        &DM::VersionDebugClass::Describe(),
        &AdsDebugClass::Describe(),
        &EconomyDebugClass::Describe(),
        &LeaderboardDebugClass::Describe(),
        &StreakDebugClass::Describe(),
        &WeeklyQuestsDebugClass::Describe(),
        &RaceDebugClass::Describe(),
        &DailyChallengeDebugClass::Describe(),
        &WinnersWheelDebugClass::Describe(),
        &RateUsDebugClass::Describe(),
        &ChapterDebugClass::Describe(),
        &Client::Diagnostic::HapticDebugClass::Describe(),
        &LevelDebugClass::Describe(),
        &ConfigDebugClass::Describe(),
        &InvisibleHandDebug::Describe(),
        &LevelDebugInfo::Describe(),
    };
    std::vector<std::string> lines;
    for (const DM::PageDescriptor* page : pages) {
        const std::vector<std::string> own = Dump(*page);
        // An expectation rather than an assertion, so an empty page is reported by its type name
        // and the remaining pages are still dumped.
        EXPECT_FALSE(own.empty()) << page->TypeName << " shows nothing";
        lines.insert(lines.end(), own.begin(), own.end());
    }
    // The lines of all pages are compared in one go, with the dump's folder taken from the path
    // the compiler was given for this source.
    EXPECT_TRUE(Client::Runtime::Testing::MatchesGolden(
        lines, std::filesystem::path(__FILE__).parent_path() / "debug_pages.dump"));
}

} // namespace
} // namespace Client::Cheats
