#pragma once

#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

// A control that raises onClick when clicked (left button) or submitted while active and
// interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Button>(*this); }

private:
    void Press();
};

} // namespace Engine
