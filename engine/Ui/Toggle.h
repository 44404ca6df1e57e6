#pragma once

#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

class Graphic;

// An on/off control. A click (or submit) while interactable flips it. onValueChanged is
// raised only when the state really changes, whoever changes it; SetIsOnWithoutNotify
// changes it silently. The graphic (the check mark) is shown while on.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    const Ref<Graphic>& GetGraphic() const noexcept { return m_graphic; }
    void SetGraphic(Ref<Graphic> graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Toggle>(*this); }

protected:
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    void Flip();

    bool m_isOn = true;
    Ref<Graphic> m_graphic;
};

} // namespace Engine
