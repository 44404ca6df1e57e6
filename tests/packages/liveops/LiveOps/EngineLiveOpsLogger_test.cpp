/*
 * Checks that the engine-backed logger drops information lines until it is enabled while errors
 * pass in either state, and that the device identifier equals the engine's one for the same
 * settings store and stays the same when asked for again.
 */
#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/liveops/DeviceUniqueIdentifier/DeviceUniqueIdentifier.h"
#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

TEST(EngineLiveOpsLogger, InformationWhileEnabledErrorsAlways) {
    Engine::ScopedLogCapture log;
    EngineLiveOpsLogger logger(false);
    logger.Log("[SVDLiveOps] hidden");
    logger.LogError("[SVDLiveOps] error one");
    logger.SetEnabled(true);
    EXPECT_TRUE(logger.Enabled());
    logger.Log("[SVDLiveOps] shown {not a format}");
    // The line logged while disabled leaves no entry, so the error is at index 0 and the later
    // information at index 1; the size is asserted first because the indexing below relies on it.
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "[SVDLiveOps] error one");
    EXPECT_EQ(entries[1].level, Engine::LogLevel::Info);
    EXPECT_EQ(entries[1].message, "[SVDLiveOps] shown {not a format}");
}

TEST_F(LiveOpsTest, TheDeviceIdentifierIsTheEnginesForThisInstallation) {
    DeviceUniqueIdentifier identifier;
    const std::string id = identifier.GetDeviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id, Engine::Device::Identifier(*settings));
    EXPECT_EQ(identifier.GetDeviceUniqueIdentifier(), id);
    EXPECT_EQ(LiveOpsVersion, "3.8.0-rc.4");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
