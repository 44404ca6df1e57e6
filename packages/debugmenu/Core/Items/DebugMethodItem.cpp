/*
 * Describes a method's parameters to the presenters and runs it with the values they return,
 * matched by name.
 */
#include "packages/debugmenu/Core/Items/DebugMethodItem.h"

namespace Velostra::DebugMenu {

std::vector<DebugMethodParameter> DebugMethodItem::Parameters() const {
    std::vector<DebugMethodParameter> parameters;
    for (const auto& parameter : m_memberInfo->Parameters) parameters.emplace_back(parameter.Name, parameter.Type);
    return parameters;
}

void DebugMethodItem::Execute(const std::vector<DebugMethodParameter>& parameters) {
    std::vector<DebugMenu::Value> arguments;
    arguments.reserve(m_memberInfo->Parameters.size());
    // Arguments follow the declared order, whatever order they were given in. With a and b
    // declared and only b = 2 given, the list is none, 2.
    for (const auto& declared : m_memberInfo->Parameters) {
        DebugMenu::Value argument;
        for (const auto& given : parameters)
            if (given.Name == declared.Name) {
                argument = given.Value;
                break;
            }
        arguments.push_back(std::move(argument));
    }
    if (m_memberInfo->IsStatic) {
        m_memberInfo->Invoke(nullptr, arguments);
        return;
    }
    // The locked pointer keeps the page alive until the call returns.
    const auto page = m_reference.lock();
    if (!page) return;
    m_memberInfo->Invoke(page.get(), arguments);
}

} // namespace Velostra::DebugMenu
