#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Client::Runtime {

// The run-wide map from configuration record type (its TypeName) to the record the
// start-up download gave: written by the download, read by the providers. It tells three
// cases apart: a type not registered yet, a type registered absent (handled, nothing
// downloaded), and a type registered with its record. Registering again replaces the
// entry. Keyed by name so that a table row can name a record type before it is built.
class DownloadedConfigurations final {
public:
    void Register(std::string_view typeName, std::shared_ptr<const void> record) {
        m_entries.insert_or_assign(std::string(typeName), std::move(record));
    }
    template <typename T>
    void Register(std::shared_ptr<const T> record) {
        Register(T::TypeName, std::static_pointer_cast<const void>(std::move(record)));
    }

    bool IsRegistered(std::string_view typeName) const { return m_entries.find(typeName) != m_entries.end(); }
    template <typename T>
    bool IsRegistered() const {
        return IsRegistered(T::TypeName);
    }

    // The record of T; null when T is registered absent or not registered.
    template <typename T>
    std::shared_ptr<const T> Get() const {
        const auto it = m_entries.find(T::TypeName);
        return it == m_entries.end() ? nullptr : std::static_pointer_cast<const T>(it->second);
    }

    // The record registered under the type name; null when absent or not registered.
    std::shared_ptr<const void> Find(std::string_view typeName) const {
        const auto it = m_entries.find(typeName);
        return it == m_entries.end() ? nullptr : it->second;
    }

    std::size_t Count() const noexcept { return m_entries.size(); }

private:
    std::map<std::string, std::shared_ptr<const void>, std::less<>> m_entries;
};

} // namespace Client::Runtime
