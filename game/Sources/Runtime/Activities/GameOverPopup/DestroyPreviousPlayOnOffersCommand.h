#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Clears the offers of the previous showing: destroys every child of the cards' parent, then
// every child of the dots' parent. The objects go at the end of the frame; until then they
// are marked as being destroyed. An unset parent is skipped.
class DestroyPreviousPlayOnOffersCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::Transform> m_bundlesTransform;
    Engine::Ref<Engine::Transform> m_dotsTransform;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DestroyPreviousPlayOnOffersCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_bundlesTransform);
        map.Remap(m_dotsTransform);
    }
};

} // namespace Client::Runtime
