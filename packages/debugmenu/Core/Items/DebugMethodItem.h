#pragma once

#include <memory>

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/PinnableItem.h"

namespace Velostra::DebugMenu {

// An action item over a method of a page, held weakly.
// - Execute: each method parameter takes the value of the first given parameter of its name
//   (none when there is none, which gives a value type its default), then the method runs.
//   Once the page is gone an instance method does nothing; a static one still runs. What the
//   method throws reaches the caller.
class DebugMethodItem final : public PinnableItem<IDebugMethod>, public virtual IDebugMethod {
public:
    DebugMethodItem(MemberPtr method, std::shared_ptr<const DebugMethod> model, std::weak_ptr<BaseDebugClass> page)
        : PinnableItem<IDebugMethod>(model->Name, model->Description, model->ShortName, std::move(method)),
          m_model(std::move(model)), m_reference(std::move(page)) {}

    std::vector<DebugMethodParameter> Parameters() const override;
    void Execute(const std::vector<DebugMethodParameter>& parameters) override;

private:
    std::shared_ptr<const DebugMethod> m_model;
    std::weak_ptr<BaseDebugClass> m_reference;
};

} // namespace Velostra::DebugMenu
