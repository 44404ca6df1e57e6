#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Pager/BundleScrollSnap.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Sets the offers' pager up again over the cards now placed (BundleScrollSnap::Init). Without
// a pager it throws MissingObjectError.
class InitOffersScrollSnapCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<BundleScrollSnap> m_scrollSnap;

    void Execute() override { m_scrollSnap->Init(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitOffersScrollSnapCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_scrollSnap); }
};

} // namespace Client::Runtime
