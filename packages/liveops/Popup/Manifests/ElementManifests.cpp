/*
 * Writes element manifests as JSON, recursing through containers: the list function calls each
 * manifest's virtual ToJson, and a container calls the list function for its components.
 */
#include "packages/liveops/Popup/Manifests/ElementManifests.h"

namespace SolVendar::LiveOpsSdk {

Engine::Json BaseElementManifest::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["internal_name"] = InternalName;
    json["description"] = Description;
    json["type"] = Type;
    return json;
}

Engine::Json ContainerManifest::ToJson() const {
    Engine::Json json = BaseElementManifest::ToJson();
    // Qualified because the member ToJson hides the free function of that name here.
    json["components"] = LiveOpsSdk::ToJson(Components);
    return json;
}

Engine::Json ToJson(const std::vector<ElementManifestPtr>& manifests) {
    Engine::Json list = Engine::Json::array();
    // A null manifest becomes a JSON null, so array positions still match the list.
    for (const auto& manifest : manifests) list.push_back(manifest ? manifest->ToJson() : Engine::Json(nullptr));
    return list;
}

} // namespace SolVendar::LiveOpsSdk
