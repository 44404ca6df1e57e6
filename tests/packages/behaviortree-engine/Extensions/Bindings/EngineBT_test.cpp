#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/App/Application.h"
#include "engine/Core/Errors.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree-engine/Extensions/Scenes/SceneNodeTest.h"

namespace BehaviorTree::Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Testing::Driven;

// Keeps the URLs in the order they arrive, so one comparison of the whole list proves both what
// got through and that nothing else did.
struct RecordingUrlOpener final : ::Engine::IUrlOpener {
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

struct EngineBTTest : Testing::SceneNodeTest {};

TEST_F(EngineBTTest, OpenUrlHandsOnlyWebAndMailUrlsToTheHandler) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    runtime.App().SetUrlOpener(opener);
    const std::string mail = "mailto:support@example.com?subject=Hi%20there&body=Build%2042";
    for (std::string url : {std::string("https://example.com/privacy"), std::string("HTTP://example.com"), mail,
                            std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
                            std::string("ftp://example.com"), std::string("https://example.com/\nrm -rf ~"),
                            std::string("--help"), std::string("mailto:a@example.com?bcc=b@example.com")}) {
        SCOPED_TRACE(url);
        // A refused URL still ends in Success, so the node's status cannot tell the two outcomes
        // apart; the opener's list and the log do.
        EXPECT_EQ(EngineBT::ApplicationBT::OpenUrlAsNode(url)->Execute(), NodeStatus::Success);
    }
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com", mail}));
    EXPECT_EQ(log->Count(::Engine::LogLevel::Warning), 6u) << "each refusal is logged";
}

// Each call carries both halves of the cursor state, even when just one of them changed, so the
// last entry is the complete state.
struct RecordingCursorDevice final : ::Engine::ICursorDevice {
    std::vector<std::pair<bool, ::Engine::CursorLockMode>> applied;
    void ApplyCursor(bool visible, ::Engine::CursorLockMode lockState) override { applied.emplace_back(visible, lockState); }
};

TEST_F(EngineBTTest, CursorPropertiesReadAndWriteTheCurrentRuntimesCursor) {
    using ::Engine::CursorLockMode;
    auto device = std::make_shared<RecordingCursorDevice>();
    runtime.Cursor().SetDevice(device);
    // Bound as references to the stored pointers themselves, not copies of them. The address
    // comparison and the reassignment further down both depend on that.
    StatePropertyPtr<bool>& visible = EngineBT::CursorBT::VisibleAsProperty();
    StatePropertyPtr<CursorLockMode>& lock = EngineBT::CursorBT::LockStateAsProperty();
    EXPECT_TRUE(visible->Value());
    EXPECT_EQ(lock->Value(), CursorLockMode::None);

    visible->SetValue(false);
    lock->SetValue(CursorLockMode::Confined);
    EXPECT_FALSE(runtime.Cursor().Visible());
    EXPECT_EQ(runtime.Cursor().LockState(), CursorLockMode::Confined);
    runtime.Cursor().SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(lock->Value(), CursorLockMode::Locked) << "a view, not a copy";
    EXPECT_EQ(device->applied.back(), std::make_pair(false, CursorLockMode::Locked));
    // Three writes follow SetDevice: visible, Confined, Locked. The count of 4 therefore includes
    // one more call, which fits the device being handed the current state when it is attached.
    EXPECT_EQ(device->applied.size(), 4u);
    EXPECT_EQ(&EngineBT::CursorBT::VisibleAsProperty(), &visible) << "made once";

    // The fields are assignable.
    StatePropertyPtr<bool> original = visible;
    // Because the name is a reference, this replaces the pointer that VisibleAsProperty() hands to
    // everybody. It has to be put back below, or later tests in the same process would read this
    // constant instead of the cursor.
    visible = std::make_shared<StateProperty<bool>>(true);
    EXPECT_TRUE(EngineBT::CursorBT::VisibleAsProperty()->Value());
    visible = original;
    EXPECT_FALSE(EngineBT::CursorBT::VisibleAsProperty()->Value());
}

TEST_F(EngineBTTest, ApplicationAndTimePropertiesAskTheCurrentEngine) {
    EngineBT::ApplicationBT::TargetFrameRateAsProperty()->SetValue(60);
    EXPECT_EQ(runtime.App().TargetFrameRate(), 60);
    runtime.App().SetTargetFrameRate(30);
    EXPECT_EQ(EngineBT::ApplicationBT::TargetFrameRateAsProperty()->Value(), 30);
    EXPECT_TRUE(EngineBT::ApplicationBT::IsFocusedAsProperty()->Value());

    // One step of 100 ms from a fresh runtime makes both the delta and the total time 0.1 s; after
    // a second step the two would differ.
    driver.Step(1, 100ms);
    EXPECT_FLOAT_EQ(EngineBT::TimeBT::DeltaTimeAsProperty()->Value(), 0.1f);
    EXPECT_FLOAT_EQ(EngineBT::TimeBT::TimeValueAsProperty()->Value(), 0.1f);
    EXPECT_FLOAT_EQ(EngineBT::TimeBT::FixedDeltaTimeAsProperty()->Value(), runtime.Time().FixedDeltaTime());
    EXPECT_FLOAT_EQ(EngineBT::TimeBT::FixedTimeAsProperty()->Value(), runtime.Time().FixedTime());
    EXPECT_EQ(EngineBT::TimeBT::DeltaTimeAsProperty(), EngineBT::TimeBT::DeltaTimeAsProperty()) << "made once";
}

TEST_F(EngineBTTest, LogNodesWriteTheirLevelAndAMissingMessagePropertyIsAMissingObject) {
    auto message = std::make_shared<StateProperty<std::string>>("first");
    NodePtr info = EngineBT::DebugBT::LogAsNode(message);
    // Changed between building and running, so the entry shows which of the two moments the node
    // reads its message at.
    message->SetValue("read when run");
    info->Execute();
    EngineBT::DebugBT::LogWarningAsNode("careful")->Execute();
    EXPECT_EQ(EngineBT::DebugBT::LogErrorAsNode(std::string())->Execute(), NodeStatus::Success);
    const auto entries = log->Entries();
    // Asserted, not just expected, because the lines below index entries 0 to 2 and would run past
    // the end of a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, ::Engine::LogLevel::Info);
    EXPECT_EQ(entries[0].message, "read when run");
    EXPECT_EQ(entries[1].level, ::Engine::LogLevel::Warning);
    EXPECT_EQ(entries[2].level, ::Engine::LogLevel::Error);
    EXPECT_EQ(entries[2].message, "");
    // FromProperty(nullptr) gives an argument whose source property is null, which is different
    // from an empty message: the empty one is logged, this one throws.
    EXPECT_THROW(EngineBT::DebugBT::LogAsNode(Arg<std::string>::FromProperty(nullptr))->Execute(), ::Engine::MissingObjectError);
}

TEST_F(EngineBTTest, SceneManagerNodesLoadWaitAndUnload) {
    RegisterPlain("Background");
    auto name = std::make_shared<StateProperty<std::string>>("Background");
    Driven load{EngineBT::SceneManagerBT::LoadSceneAsNode(name, ::Engine::LoadSceneMode::Additive)};
    auto isLoaded = EngineBT::SceneManagerBT::IsSceneLoadedAsNode("Background");

    EXPECT_EQ(isLoaded->Execute(), NodeStatus::Failure) << "not open";
    EXPECT_EQ(load.Tick(), NodeStatus::Running);
    // The load is already under way. A node that read the name again would now be waiting for a
    // different scene, and the Success expected after the step would not come.
    name->SetValue("Elsewhere");
    EXPECT_EQ(isLoaded->Execute(), NodeStatus::Failure) << "still loading";
    // Loading finishes inside an engine step, not inside a tick. The tick after it merely notices
    // the result, which is why the first tick gives Running and the second Success.
    driver.Step();
    EXPECT_EQ(load.Tick(), NodeStatus::Success) << "the name was read once, at the start";
    EXPECT_EQ(isLoaded->Execute(), NodeStatus::Success);
    EXPECT_EQ(EngineBT::SceneManagerBT::IsSceneLoadedAsNode(std::make_shared<StateProperty<std::string>>("Background"))->Execute(),
              NodeStatus::Success);

    Driven unload{EngineBT::SceneManagerBT::UnloadSceneAsNode("Background")};
    EXPECT_EQ(unload.Tick(), NodeStatus::Running);
    driver.Step();
    EXPECT_EQ(unload.Tick(), NodeStatus::Success);
    EXPECT_EQ(isLoaded->Execute(), NodeStatus::Failure);
}

// Owns a uniquely named directory for one test: created in the constructor, deleted with its
// contents in the destructor.
struct TemporaryFolder {
    fs::path path;
    TemporaryFolder() {
        std::random_device random;
        path = fs::temp_directory_path() / ("hexgame-enginebt-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path);
    }
    ~TemporaryFolder() {
        // The overload taking an error code reports a failed deletion through it instead of
        // throwing; an exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A runtime's options with its data folder and settings store here.
    ::Engine::RuntimeOptions Options() const {
        ::Engine::RuntimeOptions options;
        options.persistentDataPath = path;
        // Every call opens the store anew on the same file name, so two runtimes built from one
        // folder share their settings through the disk.
        options.settings = ::Engine::OpenSettingsStore(path / "settings.sqlite3");
        return options;
    }
};

TEST(EngineBTSettingsTest, SaveAsNodePersistsAcrossReopeningTheStore) {
    ::Engine::ScopedLogCapture log;
    // Declared before the runtimes, hence destroyed after them, so the directory is removed once
    // they have gone.
    TemporaryFolder folder;
    {
        ::Engine::Runtime runtime(folder.Options());
        NodePtr saveInt = EngineBT::SettingsStoreBT::SaveAsNode("hammer_tooltip_shown", 1);
        NodePtr saveFloat = EngineBT::SettingsStoreBT::SaveAsNode("volume", 0.5f);
        NodePtr saveText = EngineBT::SettingsStoreBT::SaveAsNode("current_chapter", std::string("Forest"));
        // Built before the key exists and read again after the save, so the answer has to be
        // looked up at each read.
        auto hasKey = EngineBT::SettingsStoreBT::HasKeyAsProperty("hammer_tooltip_shown");
        EXPECT_FALSE(hasKey->Value()) << "building writes nothing";
        // A key that was never saved reads as the zero or empty value of the type asked for and
        // does not throw.
        EXPECT_EQ(EngineBT::SettingsStoreBT::GetIntAsProperty("never")->Value(), 0);
        EXPECT_EQ(EngineBT::SettingsStoreBT::GetFloatAsProperty("never")->Value(), 0.0f);
        EXPECT_EQ(EngineBT::SettingsStoreBT::GetStringsAsProperty("never")->Value(), "");

        for (const NodePtr& node : {saveInt, saveFloat, saveText}) EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_TRUE(hasKey->Value());
    }
    ::Engine::Runtime reopened(folder.Options());
    // The first runtime ended with its block, so these values can only have come from the file.
    // 0.5 has an exact binary form, which allows the float to be compared with plain equality.
    EXPECT_EQ(EngineBT::SettingsStoreBT::GetIntAsProperty("hammer_tooltip_shown")->Value(), 1);
    EXPECT_EQ(EngineBT::SettingsStoreBT::GetFloatAsProperty("volume")->Value(), 0.5f);
    EXPECT_EQ(EngineBT::SettingsStoreBT::GetStringsAsProperty("current_chapter")->Value(), "Forest");
}

} // namespace
} // namespace BehaviorTree::Engine
