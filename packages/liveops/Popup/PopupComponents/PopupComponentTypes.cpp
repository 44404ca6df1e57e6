#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCloseCreativeButtonComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsContainerPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCreativeIconButtonComponent.h"

namespace SolVendar::LiveOpsSdk::PopupComponentTypes {

namespace {

void OnlyFields(const Engine::Json& fields, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : fields.items()) {
        if (key == "type") continue;
        bool found = false;
        for (const std::string_view name : known) found = found || key == name;
        if (!found) throw Engine::FormatError("unknown field \"" + key + "\"");
    }
}

std::string Text(const Engine::Json& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return {};
    if (!found->is_string()) throw Engine::FormatError("\"" + std::string(key) + "\" must be a text");
    return found->get<std::string>();
}

void ReadElement(PopupElementAuthoredFields& element, const Engine::Json& fields) {
    PopupTemplate::SetInternalName(element, Text(fields, "internalName"));
    PopupTemplate::SetDescription(element, Text(fields, "description"));
}

template <typename T>
void Add(Engine::AssetComponentRegistry& registry, const char* type, std::function<void(T&, const Engine::Json&)> read) {
    if (registry.Contains(type)) return;
    registry.Register<T>(type, [read = std::move(read)](T& component, const Engine::Json& fields, const Engine::AssetResolver&) {
        read(component, fields);
    });
}

template <typename T>
void AddClickableElement(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"internalName", "description", "button"});
        ReadElement(component, fields);
        component.Click.SetPath(Text(fields, "button"));
    });
}

template <typename T>
void AddStructuralElement(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"internalName", "description"});
        ReadElement(component, fields);
    });
}

template <typename T>
void AddClickable(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"button"});
        component.Click.SetPath(Text(fields, "button"));
    });
}

} // namespace

void Register(Engine::AssetComponentRegistry* registry) {
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    Add<LiveOpsPopupComponent>(target, "LiveOpsPopupComponent", [](LiveOpsPopupComponent& popup, const Engine::Json& fields) {
        OnlyFields(fields, {"creativeType"});
        if (const auto type = fields.find("creativeType"); type != fields.end()) popup.SetType(type->get<ManifestCreativeType>());
    });
    AddClickableElement<AppLinkButtonPopupComponent>(target, "AppLinkButtonPopupComponent");
    AddClickableElement<CreativeCloseComponent>(target, "CreativeCloseComponent");
    AddStructuralElement<LiveOpsButtonPopupComponent>(target, "LiveOpsButtonPopupComponent");
    AddStructuralElement<LiveOpsContainerPopupComponent>(target, "LiveOpsContainerPopupComponent");
    AddClickable<LiveOpsCloseCreativeButtonComponent>(target, "LiveOpsCloseCreativeButtonComponent");
    AddClickable<LiveOpsCreativeIconButtonComponent>(target, "LiveOpsCreativeIconButtonComponent");
}

} // namespace SolVendar::LiveOpsSdk::PopupComponentTypes
