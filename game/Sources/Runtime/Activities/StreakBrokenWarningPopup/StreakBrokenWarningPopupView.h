/*
 * Holds the scene references that the warning's trees share, so each tree needs just one reference
 * to this view to reach the widgets. It has no behaviour of its own beyond cloning: Clone copies
 * the references and RemapReferences then turns them to the cloned objects.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelItem.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// What the streak-broken warning's trees write: its content, the appearance effect, the revive
// button, the title and price labels, the strip's steps and the chest.
class StreakBrokenWarningPopupView final : public Engine::Behaviour {
public:
    // The visible part as a whole; the play-on and revive trees switch it off once they succeed.
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Effects::Effect<>> m_appearanceEffect;
    Engine::Ref<Engine::GameObject> m_reviveButton;
    Engine::Ref<Engine::TextLabel> m_title;
    Engine::Ref<Engine::TextLabel> m_playOnPriceText;
    // Ordered by place in the strip, so an index stands for a step.
    std::vector<Engine::Ref<StreakProgressLabelItem>> m_streakProgressLabelItems;
    Engine::Ref<Engine::Image> m_reward;

    const Engine::Ref<Engine::GameObject>& Content() const noexcept { return m_content; }
    const Engine::Ref<Effects::Effect<>>& AppearanceEffect() const noexcept { return m_appearanceEffect; }
    const Engine::Ref<Engine::GameObject>& ReviveButton() const noexcept { return m_reviveButton; }
    const Engine::Ref<Engine::TextLabel>& Title() const noexcept { return m_title; }
    const Engine::Ref<Engine::TextLabel>& PlayOnPriceText() const noexcept { return m_playOnPriceText; }
    const std::vector<Engine::Ref<StreakProgressLabelItem>>& StreakProgressLabelItems() const noexcept { return m_streakProgressLabelItems; }
    const Engine::Ref<Engine::Image>& Reward() const noexcept { return m_reward; }

    // The copy still refers to the source's objects until RemapReferences has run on it.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakBrokenWarningPopupView>(*this); }
    // A new reference field needs a line here, or a cloned popup would go on writing to the
    // original's widget.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_appearanceEffect);
        map.Remap(m_reviveButton);
        map.Remap(m_title);
        map.Remap(m_playOnPriceText);
        // Iterates by reference, so the stored elements are remapped and not copies of them.
        for (auto& item : m_streakProgressLabelItems) map.Remap(item);
        map.Remap(m_reward);
    }
};

} // namespace Client::Runtime
