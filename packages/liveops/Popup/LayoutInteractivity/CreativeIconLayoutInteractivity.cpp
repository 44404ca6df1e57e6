/*
 * Answers a press on a creative icon button by finding the lasting creative with this creative's
 * id and triggering its icon click. Only the first match is triggered, and a press with no
 * container, no list or no match does nothing.
 */
#include "packages/liveops/Popup/LayoutInteractivity/CreativeIconLayoutInteractivity.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

CreativeIconLayoutInteractivity::CreativeIconLayoutInteractivity(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer,
                                                                 std::shared_ptr<const CreativeModel> creativeModel)
    : m_lastingCreativeContainer(lastingCreativeContainer), m_creativeModel(std::move(creativeModel)) {
    // Tests the parameter, which was copied and not moved into the member, so it still holds the
    // container here.
    if (!lastingCreativeContainer || !m_creativeModel)
        throw Engine::ArgumentNullError("The creative icon interactivity needs the lasting creative container and the creative model.");
}

void CreativeIconLayoutInteractivity::Interact(const std::string&, ElementTypeManifest elementTypeManifest) {
    if (elementTypeManifest != ElementTypeManifest::CreativeIconButton) return;
    // Locked for the whole walk, so the container cannot go away while a click is handled; between
    // presses its lifetime is left to its owners.
    const std::shared_ptr<ILastingCreativeContainer> container = m_lastingCreativeContainer.lock();
    if (!container) return;
    const LastingCreativeList* lastingCreatives = container->LastingCreatives();
    if (!lastingCreatives) return;
    // A copy: the display request may change the set.
    const LastingCreativeList walk = *lastingCreatives;
    for (const auto& lastingCreative : walk)
        if (SameLastingCreativeId(lastingCreative->Id(), m_creativeModel->Id)) {
            lastingCreative->TriggerIconClick();
            return;
        }
}

} // namespace SolVendar::LiveOpsSdk
