/*
 * Ties together the objects that the race screen's logic works on, from the track and its lanes to
 * the art that changes with the stage. The lists are addressed by index, by racer key for the
 * lanes and by stage index for the effects and logos, so their order is part of the contract with
 * the calling code. Scene references are remapped when the view is cloned, whereas sprites are
 * shared assets and stay as copied.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Race/View/RacerView.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The race screen's objects: the track's two markers (progress 0 and WinCompleteLevels), the
// info screen, the lanes (lane i shows racer key i), the countdown and its ended display, the
// required-level text (a format with one placeholder), the track's root, the play button,
// the input blocker, one background effect and one logo per stage index, and the logos.
class RaceScreenView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_trackStart;
    Engine::Ref<Engine::Transform> m_trackEnd;
    Engine::Ref<Engine::GameObject> m_infoScreen;
    // The order must match the racer keys. RaceService::PlayerKey is 2, so the player drives in
    // m_racers[2], the third lane. Keys run from 0 to BotsNumber inclusive, so a stage with the
    // minimum of 4 bots uses keys 0 to 4 and needs five lanes.
    std::vector<Engine::Ref<RacerView>> m_racers;
    Engine::Ref<::Client::Runtime::TimerView> m_timerView;
    Engine::Ref<Engine::TextLabel> m_requiredLevelText;
    Engine::Ref<Engine::GameObject> m_raceScreenContents;
    Engine::Ref<Engine::GameObject> m_endedTimer;
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    // Shares its index with m_logoSprites: the stage at index 1 uses the second entry of both.
    // Adding a stage means extending both lists, as nothing here checks their lengths.
    std::vector<Effects::EffectRef> m_backgroundEffects;
    Engine::Ref<Engine::Image> m_infoLogoImage;
    Engine::Ref<Engine::Image> m_logoImage;
    std::vector<std::shared_ptr<Engine::Sprite>> m_logoSprites;
    std::shared_ptr<Engine::Sprite> m_lockedLogoSprite;

    const Engine::Ref<Engine::Transform>& TrackStart() const noexcept { return m_trackStart; }
    const Engine::Ref<Engine::Transform>& TrackEnd() const noexcept { return m_trackEnd; }
    const Engine::Ref<Engine::GameObject>& InfoScreen() const noexcept { return m_infoScreen; }
    const std::vector<Engine::Ref<RacerView>>& Racers() const noexcept { return m_racers; }
    const Engine::Ref<::Client::Runtime::TimerView>& TimerView() const noexcept { return m_timerView; }
    const Engine::Ref<Engine::TextLabel>& RequiredLevelText() const noexcept { return m_requiredLevelText; }
    const Engine::Ref<Engine::GameObject>& RaceScreenContents() const noexcept { return m_raceScreenContents; }
    const Engine::Ref<Engine::GameObject>& EndedTimer() const noexcept { return m_endedTimer; }
    const Engine::Ref<Engine::Button>& PlayButton() const noexcept { return m_playButton; }
    const Engine::Ref<Engine::GameObject>& InputBlocker() const noexcept { return m_inputBlocker; }
    const std::vector<Effects::EffectRef>& BackgroundEffects() const noexcept { return m_backgroundEffects; }
    const Engine::Ref<Engine::Image>& InfoLogoImage() const noexcept { return m_infoLogoImage; }
    const Engine::Ref<Engine::Image>& LogoImage() const noexcept { return m_logoImage; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& LogoSprites() const noexcept { return m_logoSprites; }
    const std::shared_ptr<Engine::Sprite>& LockedLogoSprite() const noexcept { return m_lockedLogoSprite; }

    // Copies the vectors element by element, but the sprite pointers in them still lead to the
    // same Sprite objects, so changing a sprite through one view shows in its clones.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceScreenView>(*this); }
    // Leaves out m_logoSprites and m_lockedLogoSprite on purpose of their type: they are shared
    // pointers to assets, not references to objects in the cloned hierarchy.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_trackStart);
        map.Remap(m_trackEnd);
        map.Remap(m_infoScreen);
        for (auto& racer : m_racers) map.Remap(racer);
        map.Remap(m_timerView);
        map.Remap(m_requiredLevelText);
        map.Remap(m_raceScreenContents);
        map.Remap(m_endedTimer);
        map.Remap(m_playButton);
        map.Remap(m_inputBlocker);
        for (auto& effect : m_backgroundEffects) map.Remap(effect);
        map.Remap(m_infoLogoImage);
        map.Remap(m_logoImage);
    }
};

} // namespace Client::Runtime
