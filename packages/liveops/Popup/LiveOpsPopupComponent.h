#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/ICreativeClose.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Popup/Manifests/ElementManifests.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// The root of a popup template, and of every copy shown.
// - Show fills a copy: each element component on the root's object and its active
//   descendants (engine order) gets the first layout element of its internal name (exact), or
//   one "Can't find layoutElement" error line; then the active behaviour components are
//   populated; then the active close components are captured. A component's failure ends Show.
// - ConnectClosed subscribes a handler on every captured close component (so it is used after
//   Show); the returned subscription disconnects them all.
class LiveOpsPopupComponent final : public Engine::Behaviour {
public:
    // The handlers of one ConnectClosed; disconnected on Disconnect or destruction.
    class ClosedSubscription final {
    public:
        void Disconnect() noexcept {
            for (auto& connection : m_connections) connection.Disconnect();
            m_connections.clear();
        }

    private:
        friend class LiveOpsPopupComponent;
        std::vector<Engine::Connection> m_connections;
    };

    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsPopupComponent>(*this); }

    ManifestCreativeType Type() const noexcept { return m_type; }
    // Set by the template.
    void SetType(ManifestCreativeType type) noexcept { m_type = type; }

    void Show(const CreativeModel& creativeModel, const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
              const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate, ILiveOpsLogger& logger,
              const std::shared_ptr<ITime>& time);

    static ElementLayoutPtr GetLayoutElement(const std::string& internalName, const CreativeModel& creativeModel);
    void PopulateBehaviourComponents(const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
                                     const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate);
    // The template's element tree for the authoring tools (nothing in the application calls it).
    std::vector<ElementManifestPtr> GetLayout() const;

    const std::vector<Engine::Ref<ICreativeClose>>& CreativeCloseComponents() const noexcept { return m_closeComponents; }
    ClosedSubscription ConnectClosed(const std::function<void(Engine::GameObject&)>& handler);

private:
    static void HandleContainer(std::vector<ElementManifestPtr>& list, const Engine::GameObject& parent);

    ManifestCreativeType m_type = ManifestCreativeType::None;
    std::vector<Engine::Ref<ICreativeClose>> m_closeComponents;
};

} // namespace SolVendar::LiveOpsSdk
