#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/Shared/Avatars/ShowPlayerAvatarCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BadWordFilter.h"

namespace Client::Runtime {

// The profile popup's name label and its avatar command.
class ProfileSettingsPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> NameText;
    Engine::Ref<ShowPlayerAvatarCommand> ShowAvatarCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ProfileSettingsPopupView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(NameText);
        map.Remap(ShowAvatarCommand);
    }
};

// One avatar cell: a press on `m_button` raises AvatarClicked with the cell.
class ProfileSettingsAvatarView final : public Engine::Behaviour {
public:
    std::string AvatarId;
    Engine::Ref<Engine::Image> AvatarImage;
    Engine::Ref<Engine::GameObject> ActiveCheckbox;
    Engine::Ref<Engine::GameObject> LockedImage;
    Engine::Ref<Engine::TextLabel> RequiredLevelText;
    Engine::Ref<Engine::GameObject> LockedTooltip;
    Engine::Ref<Engine::TextLabel> LockedTooltipText;
    Engine::Ref<Engine::Button> m_button;
    Engine::Event<Engine::Ref<ProfileSettingsAvatarView>> AvatarClicked;

    void Initialize(std::string avatarId) { AvatarId = std::move(avatarId); }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

// The avatar list: the template cell, the cells' container and the cells under it now.
class AvatarsListView final : public Engine::Behaviour {
public:
    Engine::Ref<ProfileSettingsAvatarView> BaseAvatarView;
    Engine::Ref<Engine::Transform> AvatarsParent;
    Engine::Ref<Engine::ScrollRect> ScrollView;

    std::vector<Engine::Ref<ProfileSettingsAvatarView>> AvatarViews() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AvatarsListView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(BaseAvatarView);
        map.Remap(AvatarsParent);
        map.Remap(ScrollView);
    }
};

// On the name field: selecting it turns its text the normal colour; at the end of an edit a
// text with a bad word turns the invalid colour and shakes (the running move stopped first:
// 10 vibrations, randomness 90, no snapping, fading, linear), any other the normal colour.
class InputFieldValidationColor final : public Engine::Behaviour {
public:
    Engine::Color m_normalColor{0, 0, 0, 1};
    Engine::Color m_invalidColor{1, 0, 0, 1};
    Engine::Vector3 m_shakeStrength{0, 0, 0};
    float m_shakeDuration = 0.3f;
    Engine::Ref<Engine::TextInputField> m_inputField;
    std::shared_ptr<IBadWordFilter> m_badWordFilter;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InputFieldValidationColor>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_inputField); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

private:
    void Validate(const std::string& text);
    std::optional<Engine::Tween> m_shake;
};

} // namespace Client::Runtime
