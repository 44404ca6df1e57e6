/*
 * Holds the scene references through which the popup's trees reach its labels and objects, with no
 * logic of its own. The show tree writes the labels and chooses which targets are visible, then
 * switches the content on; the play-on and revive trees switch it off again. Most targets have a
 * separate label and object, while the two egg targets go through GameOverTargetView, whose
 * commands do both jobs.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverTargetView.h"

namespace Client::Runtime {

// What the game-over popup's trees write: its content, the revive button, the lives and price
// labels and, per target, the label of what is missing and the object that shows it.
class GameOverPopupView final : public Engine::Behaviour {
public:
    // Activated after the labels are written, and deactivated by a paid play-on or a watched
    // video.
    Engine::Ref<Engine::GameObject> m_content;
    // Only its visibility is handled through this reference: it is shown while the lose number is
    // at most 1.
    Engine::Ref<Engine::GameObject> m_reviveButton;
    // Written as lives over the maximum, for example "3/5".
    Engine::Ref<Engine::TextLabel> m_livesCountText;
    Engine::Ref<Engine::TextLabel> m_playOnPriceText;
    // The target labels hold what is still missing, not the target: 100 wanted and 60 collected
    // reads "40".
    Engine::Ref<Engine::TextLabel> m_scoreTargetText;
    Engine::Ref<Engine::TextLabel> m_woodTargetText;
    Engine::Ref<Engine::TextLabel> m_coinsTargetText;
    Engine::Ref<Engine::TextLabel> m_gemsTargetText;
    Engine::Ref<Engine::TextLabel> m_gemsHeartTargetText;
    Engine::Ref<Engine::TextLabel> m_gemsStarTargetText;
    Engine::Ref<Engine::TextLabel> m_sleepingTileTargetText;
    // Each of these objects is active only when the level's matching target is above zero.
    Engine::Ref<Engine::GameObject> m_scoreTargetView;
    Engine::Ref<Engine::GameObject> m_woodTargetView;
    Engine::Ref<Engine::GameObject> m_coinsTargetView;
    Engine::Ref<Engine::GameObject> m_gemsTargetView;
    Engine::Ref<Engine::GameObject> m_heartGemsTargetView;
    Engine::Ref<Engine::GameObject> m_starGemsTargetView;
    Engine::Ref<Engine::GameObject> m_sleepingTileTargetView;
    Engine::Ref<GameOverTargetView> m_eggsTargetView;
    Engine::Ref<GameOverTargetView> m_eggsBrownTargetView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverPopupView>(*this); }
    // Clone copies the references as they are, so a field left out here would keep the copied
    // reference; a new Ref field needs its own line.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_reviveButton);
        map.Remap(m_livesCountText);
        map.Remap(m_playOnPriceText);
        map.Remap(m_scoreTargetText);
        map.Remap(m_woodTargetText);
        map.Remap(m_coinsTargetText);
        map.Remap(m_gemsTargetText);
        map.Remap(m_gemsHeartTargetText);
        map.Remap(m_gemsStarTargetText);
        map.Remap(m_sleepingTileTargetText);
        map.Remap(m_scoreTargetView);
        map.Remap(m_woodTargetView);
        map.Remap(m_coinsTargetView);
        map.Remap(m_gemsTargetView);
        map.Remap(m_heartGemsTargetView);
        map.Remap(m_starGemsTargetView);
        map.Remap(m_sleepingTileTargetView);
        map.Remap(m_eggsTargetView);
        map.Remap(m_eggsBrownTargetView);
    }
};

} // namespace Client::Runtime
