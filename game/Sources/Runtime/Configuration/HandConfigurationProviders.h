#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

namespace Client::Runtime {

// A provider of a hand-generation record: the downloaded record when one was registered
// and passes its check, else the built-in resource of the record's name, read once; the
// first served is held. A downloaded record that fails the check is logged with its
// problems and treated as absent; a built-in resource that cannot be read or fails is
// logged and serves nothing.
template <typename T>
class HandConfigurationProvider : public BaseGameServerConfigurationProvider<T> {
public:
    using BaseGameServerConfigurationProvider<T>::BaseGameServerConfigurationProvider;
    using BaseGameServerConfigurationProvider<T>::SetDownloaded;
    // The record the download gave for this type; none for "handled, nothing downloaded".
    void SetDownloaded(std::optional<T> record);

protected:
    std::shared_ptr<const T> GetConfiguration() override;
    void ForgetHeld() override { m_held.reset(); }
    virtual std::vector<std::string> Check(const T& record) = 0;

private:
    std::shared_ptr<const T> m_held;
    bool m_builtInRead = false;
    std::shared_ptr<const T> m_builtIn;
};

class StackGenerationConfigurationProvider final : public HandConfigurationProvider<StackGenerationConfiguration> {
public:
    using HandConfigurationProvider::HandConfigurationProvider;

protected:
    std::vector<std::string> Check(const StackGenerationConfiguration& record) override { return record.Validate(); }
};

// Checks a tuning's stack tables against the patterns the given provider serves.
class InvisibleHandsConfigurationProvider final : public HandConfigurationProvider<InvisibleHandsConfiguration> {
public:
    InvisibleHandsConfigurationProvider() = default;
    explicit InvisibleHandsConfigurationProvider(std::shared_ptr<IConfigurationProvider<StackGenerationConfiguration>> patterns,
                                                 std::shared_ptr<DownloadedConfigurations> registry = nullptr)
        : HandConfigurationProvider(std::move(registry)), m_patterns(std::move(patterns)) {}

protected:
    std::vector<std::string> Check(const InvisibleHandsConfiguration& record) override;

private:
    std::shared_ptr<IConfigurationProvider<StackGenerationConfiguration>> m_patterns;
};

class BankStackInjectionsConfigurationProvider final
    : public HandConfigurationProvider<BankStackInjectionsConfiguration> {
public:
    using HandConfigurationProvider::HandConfigurationProvider;

protected:
    std::vector<std::string> Check(const BankStackInjectionsConfiguration& record) override { return record.Validate(); }
};

// A provider that serves a record it was given (tests, tools).
template <typename T>
class FixedConfigurationProvider final : public IConfigurationProvider<T> {
public:
    explicit FixedConfigurationProvider(std::shared_ptr<const T> record) : m_record(std::move(record)) {}
    std::shared_ptr<const T> Get() override { return m_record; }

private:
    std::shared_ptr<const T> m_record;
};

} // namespace Client::Runtime
