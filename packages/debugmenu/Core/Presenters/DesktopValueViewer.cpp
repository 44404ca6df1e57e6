#include "packages/debugmenu/Core/Presenters/DesktopValueViewer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Core/Log.h"

namespace Velostra::DebugMenu {

void DesktopValueViewer::Awake() {
    if (!m_valueText) Engine::Log::Error("DesktopValueViewer: invalid m_valueText value.");
    TargetPresenter::Awake();
}

void DesktopValueViewer::Show(std::shared_ptr<IDebugValue> value) {
    m_valueChanged.Disconnect();
    TargetPresenter::Show(std::move(value));
    if (!Target()) return;
    m_colorable = std::dynamic_pointer_cast<IColorable>(Target());
    OnValueChangedEventHandler(Target()->Value());
    Engine::Ref<DesktopValueViewer> self(this);
    m_valueChanged = Target()->ValueChangedEvent().Connect([self](const DebugMenu::Value& val) {
        if (self) self->OnValueChangedEventHandler(val);
    });
}

void DesktopValueViewer::Hide(bool actuallyHide) {
    m_valueChanged.Disconnect();
    TargetPresenter::Hide(actuallyHide);
}

void DesktopValueViewer::OnValueChangedEventHandler(const DebugMenu::Value& val) {
    if (!m_valueText || val.IsNone() || !Target()) return;
    std::string shortName = Target()->ShortName();
    std::transform(shortName.begin(), shortName.end(), shortName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    m_valueText->SetText(shortName + ":" + val.ToText());
    if (m_colorable) m_valueText->SetColor(m_colorable->GetColor(val));
}

void DesktopValueViewer::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    map.Remap(m_valueText);
}

} // namespace Velostra::DebugMenu
