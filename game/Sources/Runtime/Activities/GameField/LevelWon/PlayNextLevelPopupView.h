/*
 * Holds the references of the level-won popup and a few null-tolerant helpers that write to it.
 * The view decides nothing itself: the tree that shows the popup fills the labels, switches
 * objects and starts effects through these fields, and the tree that leaves it reads the same
 * fields to hide and complete them. Both hold the same component, so what one switches on stays on
 * until something switches it off.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The level-won popup: its labels, objects and effects, set by the scene builder. The trees
// of the popup write and play them; an unset reference skips what it is for.
class PlayNextLevelPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> WinCoinsText;
    Engine::Ref<Engine::TextLabel> TrophyCountText;
    Engine::Ref<Engine::TextLabel> MultiplierText;
    Engine::Ref<Engine::TextLabel> LevelText;
    Engine::Ref<Engine::TextLabel> LevelHardText;
    Engine::Ref<Engine::GameObject> HardObject;
    Engine::Ref<Engine::GameObject> TrophyLabel;
    // Effects come in plain and hard-level variants. The caller picks one by the level's
    // difficulty, so a new variant needs a matching choice there.
    Engine::Ref<Effects::Effect<>> HideContinueButtonEffect;
    Engine::Ref<Effects::Effect<>> HideMultiplyButtonEffect;
    Engine::Ref<Effects::Effect<>> HexidentsAnimationEffect;
    Engine::Ref<Effects::Effect<>> HexidentsHardLevelAnimationEffect;
    Engine::Ref<Effects::Effect<>> NumbersSkinEffect;
    Engine::Ref<Effects::Effect<>> NumbersSkinHardLevelEffect;
    Engine::Ref<Effects::Effect<>> NoNumbersSkinEffect;
    Engine::Ref<Effects::Effect<>> NoNumbersSkinHardLevelEffect;
    Engine::Ref<Engine::GameObject> RegularLevelSkin;
    Engine::Ref<Engine::GameObject> HardLevelSkin;
    Engine::Ref<Engine::GameObject> MultiplyButton;
    Engine::Ref<Engine::TextLabel> PiggyCountText;
    Engine::Ref<Engine::GameObject> PiggyIcon;
    Engine::Ref<Engine::GameObject> PiggyIconFull;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayNextLevelPopupView>(*this); }
    // The member-wise copy made by Clone still points at the source popup's objects. This step
    // redirects each reference to its counterpart in the cloned hierarchy, so a new Ref field must
    // be added here too, or the clone would keep driving the original.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(WinCoinsText);
        map.Remap(TrophyCountText);
        map.Remap(MultiplierText);
        map.Remap(LevelText);
        map.Remap(LevelHardText);
        map.Remap(HardObject);
        map.Remap(TrophyLabel);
        map.Remap(HideContinueButtonEffect);
        map.Remap(HideMultiplyButtonEffect);
        map.Remap(HexidentsAnimationEffect);
        map.Remap(HexidentsHardLevelAnimationEffect);
        map.Remap(NumbersSkinEffect);
        map.Remap(NumbersSkinHardLevelEffect);
        map.Remap(NoNumbersSkinEffect);
        map.Remap(NoNumbersSkinHardLevelEffect);
        map.Remap(RegularLevelSkin);
        map.Remap(HardLevelSkin);
        map.Remap(MultiplyButton);
        map.Remap(PiggyCountText);
        map.Remap(PiggyIcon);
        map.Remap(PiggyIconFull);
    }
};

// Small writes the popup's trees share; each does nothing for an unset reference.
namespace PopupViewWrites {
inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// The text is taken by value and moved on, so callers can pass a temporary without an extra copy.
inline void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
inline void Play(const Engine::Ref<Effects::Effect<>>& effect) {
    if (effect) effect->Play();
}
// Complete ends an effect through the effect itself, unlike Play, which starts it.
inline void Complete(const Engine::Ref<Effects::Effect<>>& effect) {
    if (effect) effect->Complete();
}
} // namespace PopupViewWrites

} // namespace Client::Runtime
