/*
 * Runs a DesktopDebugMenu against a recording viewer and a layout file in the fixture's data
 * folder, and checks what is pinned, where it sits and what is written back. Pages are added to
 * the MainDebugMenu, and the overlay rebuilds its lists from there, so most tests go through
 * Start, then main->Add, then look an item up by id. Saved entries meet live items through that
 * same id. The later tests leave the overlay out and work on DesktopConfig alone: which files it
 * deletes, what malformed input it tolerates and how it keeps entries unique.
 */
#include <bit>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/debugmenu/RecordingViewers.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

using namespace Testing;

// A value pinned by declaration, a free value and a free action.
struct OverlayPage final : BaseDebugClass {
    std::string m_version = "1.2.3";
    int m_level = 0;
    void Win() {}
    static const PageDescriptor& Describe() {
        // Built on the first call and shared by all instances of the page; Descriptor() hands out
        // a reference to it, so it must not become a local.
        static const PageDescriptor descriptor =
            PageBuilder<OverlayPage>()
                .Field(HEX_DEBUG_MEMBER(OverlayPage::m_version), DebugValue("Version", "", "Version", "", "v", true),
                       PinnedDebugItem(1, 0.03f))
                .Field(HEX_DEBUG_MEMBER(OverlayPage::m_level), DebugValue("Level", "", "Level", "Current"))
                .Method(HEX_DEBUG_MEMBER(OverlayPage::Win), DebugMethod("Win", "", "Level"))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// An id is the namespace, the type and the member joined by dots. Renaming or moving OverlayPage
// or a member changes its id, and a saved entry under the old one no longer matches.
const std::string versionId = "Velostra.DebugMenu.(anonymous namespace).OverlayPage.m_version";
const std::string levelId = "Velostra.DebugMenu.(anonymous namespace).OverlayPage.m_level";
const std::string winId = "Velostra.DebugMenu.(anonymous namespace).OverlayPage.Win";

struct DesktopDebugMenuTest : Engine::Testing::EngineTest {
    // The path DesktopConfig uses when it is given none: tests write here and then call Load()
    // without an argument.
    std::filesystem::path file = dataFolder.path / "debug_desktop_config";
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
    std::shared_ptr<RecordingDesktopViewer> viewer = std::make_shared<RecordingDesktopViewer>();
    std::shared_ptr<OverlayPage> page = std::make_shared<OverlayPage>();

    void Write(const std::string& text) {
        // Truncating makes each call replace the whole file, and the temporary stream closes at
        // the end of the statement, so a load on the next line sees the full text.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read() {
        auto read = Engine::AtomicFile::Read(file);
        return read.content;
    }
    // The overlay as the launcher starts it: made (reading the layout), then its hook.
    std::unique_ptr<DesktopDebugMenu> Start() {
        auto desktop = std::make_unique<DesktopDebugMenu>(viewer, main);
        desktop->Initialize();
        return desktop;
    }
    // Works for the value list and the method list alike. The item's pointer is returned by value;
    // an id that is not in the list gives a null pointer, so callers that dereference at once rely
    // on the page being added.
    template <typename List>
    static auto Find(const List& list, const std::string& id) {
        for (const auto& item : list)
            if (item->Item().Id() == id) return item;
        return typename List::value_type{};
    }
    std::shared_ptr<PinnableValue> Value(DesktopDebugMenu& desktop, const std::string& id) {
        return Find(desktop.PinnedValues(), id);
    }
};

TEST_F(DesktopDebugMenuTest, WithoutAFileTheDeclaredPinsHold) {
    auto desktop = Start();
    main->Add(page);
    // The lists hold every item that could be pinned, not just the pinned ones: Level is counted
    // here although it is unpinned below.
    ASSERT_EQ(desktop->PinnedValues().size(), 2u);
    ASSERT_EQ(desktop->PinnedMethods().size(), 1u);
    const auto version = Value(*desktop, versionId);
    EXPECT_TRUE(version->Pinned());
    EXPECT_EQ(version->ScreenPosition(), Engine::Vector2(1, 0.03f));
    EXPECT_FALSE(Value(*desktop, levelId)->Pinned());
    EXPECT_FALSE(desktop->IsActive());
    desktop->Activate();
    desktop->Activate();
    EXPECT_TRUE(desktop->IsActive());
    // The second Activate finds the overlay already active and does not reach the viewer again.
    EXPECT_EQ(viewer->calls, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DesktopDebugMenuTest, TheSavedLayoutIsAppliedWithoutActivatingTheOverlay) {
    Write(R"({"m_version":"1.0","m_entries":[)"
          R"({"m_id":")" + versionId + R"(","m_pinned":false,"m_position":{"x":0.5,"y":0.5}},)"
          R"({"m_id":")" + levelId + R"(","m_pinned":true,"m_position":{"x":0.25,"y":0.75}}]})");
    // The layout is read while the overlay is made, so the file has to be written before this; the
    // page may come later and still gets its saved entries.
    auto desktop = Start();
    main->Add(page);
    const auto version = Value(*desktop, versionId);
    EXPECT_TRUE(version->Pinned()) << "a declared pin ignores the saved unpin";
    // The declaration fixes the pin but not the place: the saved 0.5, 0.5 replaces the declared 1,
    // 0.03.
    EXPECT_EQ(version->ScreenPosition(), Engine::Vector2(0.5f, 0.5f));
    const auto level = Value(*desktop, levelId);
    EXPECT_TRUE(level->Pinned());
    EXPECT_EQ(level->ScreenPosition(), Engine::Vector2(0.25f, 0.75f));
    EXPECT_FALSE(desktop->IsActive());
    EXPECT_TRUE(viewer->calls.empty());

    // Pins taken from the file left the overlay hidden; the same change made by a call afterwards
    // shows it, but only in the pinning direction.
    level->SetPinned(false);
    EXPECT_FALSE(desktop->IsActive()) << "unpinning shows nothing";
    level->SetPinned(true);
    EXPECT_TRUE(desktop->IsActive());
    // Hidden again first, so that the second Show can only come from pinning the action.
    desktop->Deactivate();
    Find(desktop->PinnedMethods(), winId)->SetPinned(true);
    EXPECT_EQ(viewer->calls, (std::vector<std::string>{"Show", "Hide true", "Show"}));
}

TEST_F(DesktopDebugMenuTest, RebuildsFollowTheRegistryAndKeepOneHandlerPerItem) {
    auto desktop = Start();
    int changes = 0;
    auto heard = desktop->Changed().Connect([&] { ++changes; });
    main->Add(page);
    main->Add(std::make_shared<FpsDebugClass>());
    // Removal goes by type, so a fresh FpsDebugClass takes out the one registered above.
    main->Remove(FpsDebugClass());
    desktop->Refresh();
    // One for each of the two Adds, one for the Remove and one for the explicit Refresh.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(desktop->PinnedValues().size(), 2u);
    const auto level = Value(*desktop, levelId);
    // Level was present through all four changes. A rebuild that connected again without dropping
    // its earlier handler would leave more than one here, and a single pin would then be handled
    // several times.
    EXPECT_EQ(level->PinnedEvent().ListenerCount(), 1u);
    desktop->Dispose();
    main->Remove(*page);
    EXPECT_EQ(changes, 4) << "a disposed overlay follows no more";
}

TEST_F(DesktopDebugMenuTest, SavingWritesThePresentItemsOnly) {
    Write(R"({"m_version":"1.0","m_entries":[{"m_id":"Gone.Page.m_value","m_pinned":true,"m_position":{"x":1,"y":1}}]})");
    auto desktop = Start();
    main->Add(page);
    // Neither 0.1 nor a third is exact in binary, which makes them good probes for a lossy round
    // trip.
    Value(*desktop, levelId)->SetScreenPosition({0.1f, 1.0f / 3.0f});
    desktop->Save();
    // Values come before methods. Floats are written widened to double, so 0.1f appears as
    // 0.10000000149011612, and whole numbers keep a decimal, as in 1.0. The loaded entry without a
    // matching item is gone.
    EXPECT_EQ(Read(), R"({"m_version":"1.0","m_entries":[)"
                      R"({"m_id":")" + versionId + R"(","m_pinned":true,"m_position":{"x":1.0,"y":0.029999999329447746}},)"
                      R"({"m_id":")" + levelId + R"(","m_pinned":false,"m_position":{"x":0.10000000149011612,"y":0.3333333432674408}},)"
                      R"({"m_id":")" + winId + R"(","m_pinned":false,"m_position":{"x":0.0,"y":0.0}}]})");
    const DesktopConfig read = DesktopConfig::Load(file);
    EXPECT_FALSE(read.Contains("Gone.Page.m_value"));
    // Comparing the bits demands the very same float back, where a tolerance would hide a rounding
    // in the text.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read[levelId].Position().x), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read[levelId].Position().y), std::bit_cast<std::uint32_t>(1.0f / 3.0f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read[versionId].Position().y), std::bit_cast<std::uint32_t>(0.03f));
}

TEST_F(DesktopDebugMenuTest, ClearKeepsTheDeclaredPins) {
    auto desktop = Start();
    main->Add(page);
    // One value and one action are pinned by hand, so Clear has to go through both lists.
    Value(*desktop, levelId)->SetPinned(true);
    Find(desktop->PinnedMethods(), winId)->SetPinned(true);
    desktop->Clear();
    EXPECT_TRUE(Value(*desktop, versionId)->Pinned());
    EXPECT_FALSE(Value(*desktop, levelId)->Pinned());
    EXPECT_FALSE(Find(desktop->PinnedMethods(), winId)->Pinned());
}

TEST_F(DesktopDebugMenuTest, AnObsoleteFileIsDeletedAndABadOneKept) {
    Write(R"({"m_version":"0.9","m_entries":[]})");
    EXPECT_EQ(DesktopConfig::Load().Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(log->Contains("Internal.DebugMenuConfig: config 0.9 is obsolete. New version 1.0 of the config created."));
    EXPECT_EQ(log->Count(Engine::LogLevel::Info), 1u);

    // The load above deleted the file, so this creates it anew.
    Write(R"({"m_entries":[]})");
    (void)DesktopConfig::Load();
    EXPECT_FALSE(std::filesystem::exists(file)) << "a file without a version is obsolete";

    log->Clear();
    // Text that cannot be parsed is treated differently from an old version: the load yields an
    // empty layout at the current version, logs an error and leaves the file on disk.
    Write("{");
    const DesktopConfig broken = DesktopConfig::Load();
    EXPECT_EQ(broken.Count(), 0u);
    EXPECT_EQ(broken.FormatVersion(), "1.0");
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    const std::string line = log->Entries().back().message;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The middle of the message is left unchecked, since it holds the reason for the failure.
    EXPECT_EQ(line.rfind("Internal.DebugMenuConfig: deserialization of the config failed due to ", 0), 0u) << line;
    EXPECT_NE(line.find(". New config created."), std::string::npos) << line;
}

TEST_F(DesktopDebugMenuTest, LenientReads) {
    // Entries without a text id are skipped, and a field of the wrong type falls back to unpinned
    // or 0. Coordinates are clamped to 0..1, so -4 and 7 become 0 and 1, while 1e300 reads as 0
    // instead of being clamped. Of two entries with one id, the later wins.
    struct Case {
        const char* text;
        // "a 1 0 1" stands for id a, pinned, x 0, y 1.
        std::vector<std::string> expected; // "id pinned x y"
    } cases[] = {
        {R"({"m_version":"1.0"})", {}},
        {R"({"m_version":"1.0","m_entries":null,"extra":[1,2]})", {}},
        {R"({"m_version":"1.0","m_entries":[{"m_pinned":true},{"m_id":7},"x",{"m_id":"a"}]})", {"a 0 0 0"}},
        {R"({"m_version":"1.0","m_entries":[{"m_id":"a","m_pinned":"yes","m_position":{"x":"1","y":1e300}}]})", {"a 0 0 0"}},
        {R"({"m_version":"1.0","m_entries":[{"m_id":"a","m_pinned":true,"m_position":{"x":-4,"y":7}}]})", {"a 1 0 1"}},
        {R"({"m_version":"1.0","m_entries":[{"m_id":"a","m_position":[1,2]},{"m_id":"b","m_position":{"y":0.5}}]})",
         {"a 0 0 0", "b 0 0 0.5"}},
        {R"({"m_version":"1.0","m_entries":[{"m_id":"a","m_pinned":true},{"m_id":"a","m_pinned":false}]})", {"a 0 0 0"}},
    };
    for (const Case& c : cases) {
        Write(c.text);
        const DesktopConfig read = DesktopConfig::Load();
        std::vector<std::string> entries;
        for (const auto& entry : read)
            entries.push_back(entry.Id() + (entry.Pinned() ? " 1 " : " 0 ") + Engine::Strings::ToString(entry.Position().x) +
                              " " + Engine::Strings::ToString(entry.Position().y));
        EXPECT_EQ(entries, c.expected) << c.text;
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    // A null list passed above as empty, but an object in its place fails the whole load.
    Write(R"({"m_version":"1.0","m_entries":{"m_id":"a"}})");
    EXPECT_EQ(DesktopConfig::Load().Count(), 0u);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u) << "entries that are no list make the file unreadable";
}

TEST_F(DesktopDebugMenuTest, AWriteStoppedBeforeItsRenameOrAFailedOneLeavesTheOldFile) {
    DesktopConfig layout;
    layout.Add("a", true, {0.5f, 0.5f});
    ASSERT_TRUE(layout.Save());
    const std::string saved = Read();
    {
        // The writer is destroyed at the end of this block, before the file is read, so its
        // destructor must not complete the abandoned write either.
        Engine::AtomicFileWriter stopped(file, R"({"m_version":"1.0","m_entries":[]})");
        stopped.Abandon();
    }
    EXPECT_EQ(Read(), saved);
    EXPECT_TRUE(DesktopConfig::Load().Contains("a"));

    // The parent folder does not exist, so the write fails; Save reports that by returning false
    // and logging one error, not by throwing.
    DesktopConfig elsewhere(dataFolder.path / "missing-folder" / "debug_desktop_config");
    elsewhere.Add("b", false, {0, 0});
    EXPECT_FALSE(elsewhere.Save());
    EXPECT_TRUE(elsewhere.Contains("b")) << "the layout in memory stays";
    ASSERT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("missing-folder"));
}

TEST(DesktopConfigEntries, EqualByIdAndKeptUnique) {
    EXPECT_EQ(DesktopConfigEntry("a", true, {1, 1}), DesktopConfigEntry("a", false, {0, 0}));
    EXPECT_FALSE(DesktopConfigEntry("a", true, {1, 1}) == DesktopConfigEntry("b", true, {1, 1}));
    // The path is never touched, because nothing here loads or saves.
    DesktopConfig layout(std::filesystem::path("unused"));
    layout.Add("a", true, {0.1f, 0.1f});
    layout.Add("b", false, {0, 0});
    // Adding a known id drops the old entry and appends the new one, which is why the order
    // becomes b, a.
    layout.Add("a", false, {0.2f, 0.2f});
    std::vector<std::string> ids;
    for (const auto& entry : layout) ids.push_back(entry.Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(layout["a"].Pinned());
    EXPECT_EQ(layout["missing"].Id(), "");
    layout.Remove("b");
    EXPECT_FALSE(layout.Contains("b"));
    layout.Clear();
    EXPECT_EQ(layout.Count(), 0u);
}

} // namespace
} // namespace Velostra::DebugMenu
