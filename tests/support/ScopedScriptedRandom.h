#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/Math/Random.h"

namespace TestSupport {

// Installs a ScriptedRandomSource as the engine's random source for a test's lifetime.
// The test fails when it drew past the script or got a draw outside the asked range,
// even if the code under test caught the exception.
class ScopedScriptedRandom {
public:
    explicit ScopedScriptedRandom(std::initializer_list<double> draws = {})
        : m_source(std::make_shared<Engine::ScriptedRandomSource>(draws)), m_scope(m_source) {}
    ~ScopedScriptedRandom() { EXPECT_FALSE(m_source->Failed()) << m_source->Failure(); }

    Engine::ScriptedRandomSource& Source() { return *m_source; }
    std::shared_ptr<Engine::ScriptedRandomSource> Shared() { return m_source; }

private:
    std::shared_ptr<Engine::ScriptedRandomSource> m_source;
    Engine::ScopedRandomSource m_scope;
};

} // namespace TestSupport
