#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/EngineNamespace.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace BehaviorTree::Engine::Assets {
class LoadedScenesState;
}

namespace Client::Cheats {

// The rate-us page (tab RATE US): Show loads the asset scene "RateUsPopup" additively
// (activated, priority 100) and records its handle under that name in the shared table of
// loaded asset scenes; the popup runs its own flow. While the table holds the name (the popup
// is open or on its way) Show does nothing but log a warning.
class RateUsDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Rate Us";
    static constexpr const char* SceneName = "RateUsPopup";

    explicit RateUsDebugClass(Engine::DiContainer& container);

    void Show();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    std::shared_ptr<BehaviorTree::Engine::Assets::LoadedScenesState> m_loadedScenesState;
};

} // namespace Client::Cheats
