/*
 * Checks how a resource name without extension is turned into text. A temporary folder is filled
 * with small files, a Runtime is pointed at it, and each lookup tries the catalogue before the
 * folder. Names that are not plain relative paths give no value.
 */
#include "engine/Storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App/Runtime.h"

namespace Engine {
namespace {

struct ResourcesTest : ::testing::Test {
    ResourcesTest() {
        std::filesystem::create_directories(root / "configs");
        std::ofstream(root / "configs" / "RemoteConfig.json") << R"({"a":1})";
        std::ofstream(root / "Notes.txt") << "plain";
        std::ofstream(root / "Both.json") << "json";
        std::ofstream(root / "Both.txt") << "text";
        // A real file one level above the folder, so "../outside" is refused and not merely
        // missing.
        std::ofstream(root.parent_path() / "outside.json") << "secret";
    }
    ~ResourcesTest() override {
        std::filesystem::remove_all(root);
        std::filesystem::remove(root.parent_path() / "outside.json");
    }

    // Initialised before the constructor body uses it; the process id keeps parallel runs apart.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("hex-resources-" + std::to_string(::getpid())) / "res";
    RuntimeOptions Options() {
        RuntimeOptions options;
        options.resourcesPath = root;
        options.persistentDataPath = root / "data";
        return options;
    }
};

TEST_F(ResourcesTest, ReadsFolderFilesCatalogueFirstAndRefusesNamesThatLeaveTheFolder) {
    Runtime runtime(Options());
    EXPECT_EQ(Resources::LoadText("configs/RemoteConfig"), R"({"a":1})");
    EXPECT_EQ(Resources::LoadText("Notes"), "plain");
    EXPECT_EQ(Resources::LoadText("Both"), "json") << ".json before .txt";
    EXPECT_FALSE(Resources::LoadText("Missing").has_value());
    {
        // Its entries count only within this block; afterwards "Notes" comes from the folder
        // again.
        ScopedResourceCatalogue catalogue;
        catalogue.Set("Notes", "from the catalogue");
        EXPECT_EQ(Resources::LoadText("Notes"), "from the catalogue");
        EXPECT_EQ(Resources::LoadText("Both"), "json");
    }
    EXPECT_EQ(Resources::LoadText("Notes"), "plain");
    for (const char* name : {"../outside", "/etc/passwd", "configs//RemoteConfig", "./Notes", "configs/../Notes", "", "configs/"})
        EXPECT_FALSE(Resources::LoadText(name).has_value()) << name;
    // The length of 7 keeps the zero byte and the x; without it the string would end at "Notes",
    // which exists.
    EXPECT_FALSE(Resources::LoadText(std::string("Notes\0x", 7)).has_value());
}

} // namespace
} // namespace Engine
