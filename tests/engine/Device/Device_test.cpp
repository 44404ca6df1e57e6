#include <string>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Storage/MemorySettingsStore.h"

namespace Engine {
namespace {

TEST(DeviceTest, IdentifierIsMadeOncePerInstallation) {
    MemorySettingsStore first;
    const std::string id = Device::Identifier(first);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Device::Identifier(first), id); // a restart over the same stored settings
    EXPECT_EQ(first.GetString(Device::IdentifierKey), id);

    MemorySettingsStore second;
    EXPECT_NE(Device::Identifier(second), id);
}

TEST(DeviceTest, ScriptedFactsReplaceTheReadingsForTheirScope) {
    const std::string model = Device::Model();
    {
        ScopedDeviceFacts facts;
        facts.model = "iPhone13,1";
        facts.locale = "zh-TW";
        facts.memory = Device::Memory{3LL << 30, 1, false};
        facts.reachability = NetworkReachability::Carrier;
        EXPECT_EQ(Device::Model(), "iPhone13,1");
        EXPECT_EQ(Device::SystemLanguage(), "zh");
        EXPECT_EQ(Device::MemoryInfo().total, 3LL << 30);
        EXPECT_EQ(Device::Reachability(), NetworkReachability::Carrier);
    }
    EXPECT_EQ(Device::Model(), model);
}

TEST(DeviceTest, ReadingsOfThisMachineAreSane) {
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux", 0), 0u);
    const Device::Memory memory = Device::MemoryInfo();
    EXPECT_GT(memory.total, 0);
    EXPECT_LE(memory.available, memory.total);
    EXPECT_FALSE(Device::Locale().empty());
    EXPECT_EQ(Device::Locale().find('_'), std::string::npos);
}

} // namespace
} // namespace Engine
