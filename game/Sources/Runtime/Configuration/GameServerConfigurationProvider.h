#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"

namespace Client::Runtime {

// The plain provider: the copy it holds, else the downloaded record, else the built-in
// resource T::ResourceName read with T::Parse; the first found is held for the run. A
// missing or unreadable resource is logged ("Failed to load JSON file: <name>") and serves
// nothing; the next read tries again.
template <typename T>
class GameServerConfigurationProvider : public BaseGameServerConfigurationProvider<T> {
public:
    using BaseGameServerConfigurationProvider<T>::BaseGameServerConfigurationProvider;

protected:
    std::shared_ptr<const T> GetConfiguration() override {
        if (m_held) return m_held;
        if (auto downloaded = this->Downloaded()) return m_held = std::move(downloaded);
        return m_held = LoadResource();
    }
    void ForgetHeld() override { m_held.reset(); }

    static std::shared_ptr<const T> LoadResource() {
        const std::optional<std::string> text = Engine::Resources::LoadText(T::ResourceName);
        std::optional<T> record = text ? T::Parse(*text) : std::nullopt;
        if (!record) {
            Engine::Log::Error("Failed to load JSON file: {}", T::ResourceName);
            return nullptr;
        }
        return std::make_shared<const T>(std::move(*record));
    }

private:
    std::shared_ptr<const T> m_held;
};

} // namespace Client::Runtime
