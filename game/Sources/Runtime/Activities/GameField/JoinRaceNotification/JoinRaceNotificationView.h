#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The in-level banner inviting the player to the race: its stage label, its show and hide
// effects, its join button and that button's press effect. The component sits on the banner's
// object, which the show effect turns on and the hide effect off.
// The stage label's first text is its template ("Stage {0}"): StageTemplate() keeps it apart
// from the text shown, so a second show writes the number into the template again.
class JoinRaceNotificationView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_raceStageText;
    Effects::EffectRef m_showEffect;
    Effects::EffectRef m_hideEffect;
    Engine::Ref<Engine::Button> m_joinButton;
    Effects::EffectRef m_joinButtonEffect;
    // Where the banner stands in a level (clear of its interface) and over the level-won popup
    // (below its panel, where the race standings would stand while a stage runs): the anchor on
    // the canvas and the position from it.
    struct Placement {
        Engine::Vector2 anchor;
        Engine::Vector2 position;
    };
    Placement m_inLevel{{0.5f, 1.0f}, {0, -480}};
    Placement m_overWinScreen{{0.5f, 0.0f}, {0, 160}};

    // The banner moved to the place of its display: over the level-won popup or in the level.
    void PlaceFor(bool overWinScreen);

    const Engine::Ref<Engine::TextLabel>& RaceStageText() const noexcept { return m_raceStageText; }
    const Effects::EffectRef& ShowEffect() const noexcept { return m_showEffect; }
    const Effects::EffectRef& HideEffect() const noexcept { return m_hideEffect; }
    const Engine::Ref<Engine::Button>& JoinButton() const noexcept { return m_joinButton; }
    const Effects::EffectRef& JoinButtonEffect() const noexcept { return m_joinButtonEffect; }

    // The label's text as first read (empty without a label).
    const std::string& StageTemplate() {
        if (!m_templateRead && m_raceStageText) {
            m_stageTemplate = m_raceStageText->GetText();
            m_templateRead = true;
        }
        return m_stageTemplate;
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinRaceNotificationView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_raceStageText);
        map.Remap(m_showEffect);
        map.Remap(m_hideEffect);
        map.Remap(m_joinButton);
        map.Remap(m_joinButtonEffect);
    }

private:
    std::string m_stageTemplate;
    bool m_templateRead = false;
};

} // namespace Client::Runtime
