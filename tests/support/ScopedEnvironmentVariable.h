#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace Engine::Testing {

// One environment variable for a test's cases: Set(nullptr) unsets it; the value it had before
// comes back when this goes.
class ScopedEnvironmentVariable {
public:
    explicit ScopedEnvironmentVariable(std::string name) : m_name(std::move(name)) {
        if (const char* value = std::getenv(m_name.c_str())) m_kept = value;
    }
    ~ScopedEnvironmentVariable() { Set(m_kept ? m_kept->c_str() : nullptr); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    void Set(const char* value) const {
        if (value)
            ::setenv(m_name.c_str(), value, 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_kept;
};

} // namespace Engine::Testing
