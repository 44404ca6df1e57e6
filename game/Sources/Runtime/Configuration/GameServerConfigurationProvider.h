#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"

namespace Client::Runtime {

// The built-in resource T::ResourceName read with T::Parse; null, logged as "Failed to load
// JSON file: <name>", when it is missing or cannot be read.
template <typename T>
std::shared_ptr<const T> LoadConfigurationResource() {
    const std::optional<std::string> text = Engine::Resources::LoadText(T::ResourceName);
    std::optional<T> record = text ? T::Parse(*text) : std::nullopt;
    if (!record) {
        Engine::Log::Error("Failed to load JSON file: {}", T::ResourceName);
        return nullptr;
    }
    return std::make_shared<const T>(std::move(*record));
}

// The plain provider: the copy it holds, else the downloaded record, else the built-in
// resource; the first found is held for the run. Without a resource it serves nothing and
// the next read tries again.
template <typename T>
class GameServerConfigurationProvider : public BaseGameServerConfigurationProvider<T> {
public:
    using BaseGameServerConfigurationProvider<T>::BaseGameServerConfigurationProvider;

protected:
    std::shared_ptr<const T> GetConfiguration() override {
        if (m_held) return m_held;
        if (auto downloaded = this->Downloaded()) return m_held = std::move(downloaded);
        return m_held = LoadConfigurationResource<T>();
    }
    void ForgetHeld() override { m_held.reset(); }

private:
    std::shared_ptr<const T> m_held;
};

} // namespace Client::Runtime
