/*
 * Builds an action's inputs from its parameter list and, on a click, turns them back into
 * arguments for Execute. Show decides which pooled inputs are visible, and the click handler later
 * picks the arguments by that visibility.
 */
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"

#include <string>
#include <vector>

#include "packages/debugmenu/Core/Presenters/DeclaredTypes.h"

namespace Velostra::DebugMenu {

void DebugMethodPresenter::Awake() {
    if (m_executeButton) {
        Engine::Ref<DebugMethodPresenter> self(this);
        m_executeClicked = m_executeButton->onClick.Connect([self] {
            if (self) self->OnExecuteButtonClicked();
        });
    }
    BaseDebugItemPresenter::Awake();
}

void DebugMethodPresenter::Show(std::shared_ptr<IDebugMethod> method) {
    // Hides the inputs left from the previous action; otherwise their values would be passed to
    // the new one on execute.
    m_factory.HideAll();
    BaseDebugItemPresenter::Show(std::move(method));
    if (!Target()) return;
    const std::vector<DebugMethodParameter> parameters = Target()->Parameters();
    const int count = static_cast<int>(parameters.size());
    // Runs before the early return so that an action with no parameters is sized too, with a count
    // of 0.
    if (m_modifier) m_modifier->Modify(count);
    if (count < 1) return;
    m_factory.Create(count - m_factory.Count());
    for (int i = 0; i < count && i < m_factory.Count(); ++i) {
        const Engine::Ref<ParameterPresenter> presenter = m_factory[i];
        const DeclaredType* type = parameters[static_cast<std::size_t>(i)].Type;
        // A skipped parameter leaves its slot hidden: for an int, an unsupported class and a
        // string, inputs 0 and 2 are shown and input 1 stays hidden.
        if (!presenter || !type) continue;
        if (type->IsValueType || type == DeclaredTypes::String())
            presenter->Show(ParameterPresenter::Args{parameters[static_cast<std::size_t>(i)].Name, type});
    }
}

void DebugMethodPresenter::Hide(bool actuallyHide) {
    m_factory.HideAll();
    BaseDebugItemPresenter::Hide(actuallyHide);
}

void DebugMethodPresenter::OnExecuteButtonClicked() {
    if (!Target()) return;
    std::vector<DebugMethodParameter> parameters;
    for (const auto& presenter : m_factory)
        if (presenter && presenter->IsShown())
            parameters.emplace_back(presenter->Target()->Name, presenter->Target()->Type, presenter->Value());
    Target()->Execute(parameters);
}

void DebugMethodPresenter::RemapReferences(const Engine::CloneMap& map) {
    BaseDebugItemPresenter::RemapReferences(map);
    m_factory.RemapReferences(map);
    map.Remap(m_modifier);
    map.Remap(m_executeButton);
}

} // namespace Velostra::DebugMenu
