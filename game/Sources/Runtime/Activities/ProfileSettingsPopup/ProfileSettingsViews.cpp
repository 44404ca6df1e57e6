/*
 * Turns a press on an avatar cell into the cell's AvatarClicked event, and shows by colour and a
 * shake whether the typed name holds a bad word. Both components attach their listeners in Awake;
 * the listeners capture a Ref to their component and test it before use, so a late event does
 * nothing once the component is gone. The list view stores no cells: it reads them from the
 * parent's children on each call, so a caller sees only the cells present at that moment.
 */
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsViews.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "engine/Ui/EventTrigger.h"

namespace Client::Runtime {

// Copies field by field so that the copy's AvatarClicked starts without listeners. A field added
// to the class must be added here as well, or clones lose it.
std::shared_ptr<Engine::Component> ProfileSettingsAvatarView::Clone() const {
    auto copy = std::make_shared<ProfileSettingsAvatarView>();
    copy->AvatarId = AvatarId;
    copy->AvatarImage = AvatarImage;
    copy->ActiveCheckbox = ActiveCheckbox;
    copy->LockedImage = LockedImage;
    copy->RequiredLevelText = RequiredLevelText;
    copy->LockedTooltip = LockedTooltip;
    copy->LockedTooltipText = LockedTooltipText;
    copy->m_button = m_button;
    return copy; // a copy listens to nobody yet
}

void ProfileSettingsAvatarView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(AvatarImage);
    map.Remap(ActiveCheckbox);
    map.Remap(LockedImage);
    map.Remap(RequiredLevelText);
    map.Remap(LockedTooltip);
    map.Remap(LockedTooltipText);
    map.Remap(m_button);
}

void ProfileSettingsAvatarView::Awake() {
    if (m_button)
        m_button->onClick.AddListener([self = Engine::Ref<ProfileSettingsAvatarView>(this)] {
            if (self) self->AvatarClicked.Invoke(self);
        });
}

std::vector<Engine::Ref<ProfileSettingsAvatarView>> AvatarsListView::AvatarViews() const {
    std::vector<Engine::Ref<ProfileSettingsAvatarView>> views;
    if (!AvatarsParent) return views;
    // Children without a cell component are skipped, so a position in the result can differ from
    // the child index; the order stays that of the children.
    for (int i = 0; i < AvatarsParent->ChildCount(); ++i)
        if (Engine::Ref<ProfileSettingsAvatarView> view = AvatarsParent->GetChild(i).GetGameObject().GetComponent<ProfileSettingsAvatarView>())
            views.push_back(view);
    return views;
}

void InputFieldValidationColor::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_badWordFilter, container); }

void InputFieldValidationColor::Awake() {
    if (!m_inputField) return;
    const Engine::Ref<InputFieldValidationColor> self(this);
    auto* trigger = m_inputField->GetGameObject().GetComponent<Engine::EventTrigger>().Get();
    // An EventTrigger already on the field's object is reused, which keeps the entries others put
    // there.
    if (!trigger) trigger = &m_inputField->GetGameObject().AddComponent<Engine::EventTrigger>();
    trigger->Add(Engine::EventTriggerType::Select, [self](Engine::BaseEventData&) {
        if (self && self->m_inputField && self->m_inputField->TextComponent()) self->m_inputField->TextComponent()->SetColor(self->m_normalColor);
    });
    m_inputField->onEndEdit.AddListener([self](std::string text) {
        if (self) self->Validate(text);
    });
}

void InputFieldValidationColor::Validate(const std::string& text) {
    const Engine::Ref<Engine::TextLabel> label = m_inputField ? m_inputField->TextComponent() : Engine::Ref<Engine::TextLabel>();
    if (!label) return;
    // Without a filter every text counts as valid and gets the normal colour.
    if (!m_badWordFilter || !m_badWordFilter->ContainsBadWord(text)) {
        label->SetColor(m_normalColor);
        return;
    }
    label->SetColor(m_invalidColor);
    if (m_shake) m_shake->Kill(true); // back where it was before shaking again
    m_shake = Engine::Tweens::ShakePosition(Engine::Ref<Engine::Transform>(&label->GetTransform()), m_shakeDuration, m_shakeStrength, 10, 90.0f,
                                            false, true);
    m_shake->SetEase(Engine::Ease::Linear);
}

} // namespace Client::Runtime
