#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/Popup/ElementTypeManifest.h"

namespace SolVendar::LiveOpsSdk {

// The description of one popup element for the authoring tools: {"internal_name",
// "description", "type"} in that order.
struct BaseElementManifest {
    virtual ~BaseElementManifest() = default;

    std::string InternalName;
    std::string Description;
    ElementTypeManifest Type = ElementTypeManifest::Text;

    virtual Engine::Json ToJson() const;
};

using ElementManifestPtr = std::shared_ptr<BaseElementManifest>;

// A container and the manifests of the elements below it ("components", after the base keys).
struct ContainerManifest : BaseElementManifest {
    std::vector<ElementManifestPtr> Components;

    Engine::Json ToJson() const override;
};

// The other kinds add nothing; their type tells them apart.
struct ButtonManifest : BaseElementManifest {};
struct OfferContainerManifest : BaseElementManifest {};
struct PictureManifest : BaseElementManifest {};
struct PiggyBankContainerManifest : BaseElementManifest {};
struct PiggyOfferContainerManifest : BaseElementManifest {};
struct SequentialOffersManifest : BaseElementManifest {};
struct TextLocalizedManifest : BaseElementManifest {};
struct TextManifest : BaseElementManifest {};
struct TimerManifest : BaseElementManifest {};

// An array of the manifests' JSON in order.
Engine::Json ToJson(const std::vector<ElementManifestPtr>& manifests);

} // namespace SolVendar::LiveOpsSdk
