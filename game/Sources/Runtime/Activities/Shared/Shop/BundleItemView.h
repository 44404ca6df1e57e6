#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"

namespace Client::Runtime {

// A bundle card (shop pager, vertical bundles, play-on offers): the command that fills it.
// Logs an error on wake when the command is not set.
class BundleItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Client::Runtime::InitBundleItemCommand> m_initBundleItemCommand;

    const Engine::Ref<Client::Runtime::InitBundleItemCommand>& InitBundleItemCommand() const noexcept {
        return m_initBundleItemCommand;
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BundleItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

} // namespace Client::Runtime
