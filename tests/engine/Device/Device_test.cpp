/*
 * Checks the device facts against a settings store, scripted overrides, locale variables and the
 * machine the tests run on. The identifier test runs against in-memory stores, so each store
 * stands for one installation. The locale test changes the process environment, which other tests
 * share, so a scope guard restores it after each case.
 */
#include <cstdlib>
#include <optional>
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
        // The LL suffix is needed: 3 << 30 is 3221225472 bytes (3 GiB), which does not fit a
        // 32-bit int.
        facts.memory = Device::Memory{3LL << 30, 1, false};
        facts.reachability = NetworkReachability::Carrier;
        EXPECT_EQ(Device::Model(), "iPhone13,1");
        EXPECT_EQ(Device::SystemLanguage(), "zh");
        EXPECT_EQ(Device::MemoryInfo().total, 3LL << 30);
        EXPECT_EQ(Device::Reachability(), NetworkReachability::Carrier);
    }
    EXPECT_EQ(Device::Model(), model);
}

// Sets the locale variables for its lifetime and puts the old values back.
struct ScopedLocaleVariables {
    // An empty optional means the variable was unset, which the destructor must tell apart from
    // one set to an empty string.
    std::optional<std::string> saved[3];
    static constexpr const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    ScopedLocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            // The value is copied before unsetenv, since the pointer from getenv need not stay
            // valid once the environment changes.
            if (const char* value = std::getenv(names[i])) saved[i] = value;
            ::unsetenv(names[i]);
        }
    }
    ~ScopedLocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            if (saved[i])
                ::setenv(names[i], saved[i]->c_str(), 1);
            else
                ::unsetenv(names[i]);
        }
    }
};

TEST(DeviceTest, LocaleFromTheLocaleVariables) {
    const struct {
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, "pt_BR.UTF-8", "pt-BR"}, {"zh_TW.UTF-8", "pt_BR.UTF-8", "zh-TW"}, {nullptr, "C", "en-US"},
        {nullptr, "POSIX", "en-US"},       {nullptr, nullptr, "en-US"},             {"", "de_DE@euro", "de-DE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Built anew for each row, so neither the machine's own variables nor those of the
        // previous row can decide the result. LC_MESSAGES stays unset throughout.
        ScopedLocaleVariables scoped;
        if (c.lcAll) ::setenv("LC_ALL", c.lcAll, 1);
        if (c.lang) ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::Locale(), c.expected);
    }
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
