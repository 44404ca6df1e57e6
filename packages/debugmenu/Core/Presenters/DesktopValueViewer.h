#pragma once

#include <memory>

#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// A pinned value on the overlay: "{short name in lower case}:{value}", coloured by the value's
// colour rules when it has them (an observable keeps the template's colour). A value that
// reads none leaves the label as it was.
class DesktopValueViewer final : public TargetPresenter<std::shared_ptr<IDebugValue>> {
public:
    Engine::Ref<Engine::TextLabel> m_valueText;

    void Show(std::shared_ptr<IDebugValue> value) override;
    void Hide(bool actuallyHide = true) override;
    void OnValueChangedEventHandler(const DebugMenu::Value& val);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DesktopValueViewer>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<IColorable> m_colorable;
    PresenterConnection m_valueChanged;
};

class DesktopValueViewersFactory final : public PresentersFactory<DesktopValueViewer> {};

} // namespace Velostra::DebugMenu
