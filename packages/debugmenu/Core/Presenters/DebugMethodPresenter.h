#pragma once

#include <memory>

#include "engine/Ui/Button.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Presenters/BaseDebugItemPresenter.h"
#include "packages/debugmenu/Core/Presenters/MethodPresenterModifier.h"
#include "packages/debugmenu/Core/Presenters/ParameterPresenter.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"

namespace Velostra::DebugMenu {

// An action row: one input per parameter of a value type or text (others get none), sized by
// its modifier, and an execute button that runs the action with the shown inputs, in pool
// order; the action matches them by name, so a parameter without an input receives none.
class DebugMethodPresenter final : public BaseDebugItemPresenter<IDebugMethod> {
public:
    class Factory final : public PresentersFactory<ParameterPresenter> {};

    Factory m_factory;
    Engine::Ref<MethodPresenterModifier> m_modifier;
    Engine::Ref<Engine::Button> m_executeButton;

    void Show(std::shared_ptr<IDebugMethod> method) override;
    void Hide(bool actuallyHide = true) override;
    void OnExecuteButtonClicked();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DebugMethodPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PresenterConnection m_executeClicked;
};

} // namespace Velostra::DebugMenu
