/*
 * Builds a two-member composite for a lasting creative: whatever the offer fabric makes for the
 * model, then an icon member tied to the container. Each call makes a new composite and icon
 * member, while the container and the offer fabric are shared by the calls.
 */
#include "packages/liveops/Popup/LayoutInteractivity/LastingCreativeLayoutInteractivityFabric.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LayoutInteractivity/CreativeIconLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/LayoutInteractivityComposite.h"

namespace SolVendar::LiveOpsSdk {

LastingCreativeLayoutInteractivityFabric::LastingCreativeLayoutInteractivityFabric(
    std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer, std::shared_ptr<ILayoutInteractivityFabric> offerLayoutInteractivityFabric)
    : m_lastingCreativeContainer(std::move(lastingCreativeContainer)), m_offerLayoutInteractivityFabric(std::move(offerLayoutInteractivityFabric)) {
    // Both are checked once here, so CreateLayoutInteractivity uses them without a check.
    if (!m_lastingCreativeContainer || !m_offerLayoutInteractivityFabric)
        throw Engine::ArgumentNullError("The lasting creative interactivity fabric needs the container and the offer fabric.");
}

std::shared_ptr<ILayoutInteractivity> LastingCreativeLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<const CreativeModel>& creativeModel) {
    // List order is call order: on a press the offer's members finish before the icon member runs.
    return std::make_shared<LayoutInteractivityComposite>(std::vector<std::shared_ptr<ILayoutInteractivity>>{
        m_offerLayoutInteractivityFabric->CreateLayoutInteractivity(creativeModel),
        std::make_shared<CreativeIconLayoutInteractivity>(m_lastingCreativeContainer, creativeModel)});
}

} // namespace SolVendar::LiveOpsSdk
