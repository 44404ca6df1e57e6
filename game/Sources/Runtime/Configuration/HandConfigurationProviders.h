#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

namespace Client::Runtime {

// Serves one configuration record to the features that read it.
template <typename T>
class IConfigurationProvider {
public:
    virtual ~IConfigurationProvider() = default;
    // The record in force; null when none can be served (the reason is logged).
    virtual std::shared_ptr<const T> Get() = 0;
};

// A provider of a hand-generation record: the downloaded record when one was given
// and passes its check, else the built-in resource of the record's name, read once.
// A downloaded record that fails the check is logged with its problems and treated
// as absent; a built-in resource that cannot be read or fails is logged and serves
// nothing.
template <typename T>
class HandConfigurationProvider : public IConfigurationProvider<T> {
public:
    std::shared_ptr<const T> Get() override;
    // The record the download registered for this type; none for "handled, nothing
    // downloaded".
    void SetDownloaded(std::optional<T> record);

protected:
    virtual std::vector<std::string> Check(const T& record) = 0;

private:
    std::shared_ptr<const T> m_held;
    std::shared_ptr<const T> m_downloaded;
    bool m_builtInRead = false;
    std::shared_ptr<const T> m_builtIn;
};

class StackGenerationConfigurationProvider final : public HandConfigurationProvider<StackGenerationConfiguration> {
protected:
    std::vector<std::string> Check(const StackGenerationConfiguration& record) override { return record.Validate(); }
};

// Checks a tuning's stack tables against the patterns the given provider serves.
class InvisibleHandsConfigurationProvider final : public HandConfigurationProvider<InvisibleHandsConfiguration> {
public:
    InvisibleHandsConfigurationProvider() = default;
    explicit InvisibleHandsConfigurationProvider(std::shared_ptr<IConfigurationProvider<StackGenerationConfiguration>> patterns)
        : m_patterns(std::move(patterns)) {}

protected:
    std::vector<std::string> Check(const InvisibleHandsConfiguration& record) override;

private:
    std::shared_ptr<IConfigurationProvider<StackGenerationConfiguration>> m_patterns;
};

class BankStackInjectionsConfigurationProvider final
    : public HandConfigurationProvider<BankStackInjectionsConfiguration> {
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
