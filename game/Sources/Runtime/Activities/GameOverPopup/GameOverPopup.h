#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/FadeGameOverPopupHandler.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupCloseBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupPlayOnBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupReviveBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupView.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/PlayOnOfferInstaller.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowGameOverPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowPlayOnOfferBehaviorTree.h"

namespace Client::Runtime {

// The game-over popup as the game-field scene holds it: built under a parent by Build, the view
// and the trees set and the revive, play-on and close buttons wired (each runs its tree on an
// instruction of the tree's object). Its content starts hidden; Show opens it. What the scene
// holds elsewhere (the rewarded-video flow, the exit tree, the quit handler) is set by the scene
// builder, which also lists Installer among the scene's installers; the services are resolved
// from the scene when it is injected.
struct GameOverPopup {
    static constexpr float ProcessMs = 300.0f;

    Engine::Ref<GameOverPopupView> View;
    Engine::Ref<ShowGameOverPopupBehaviorTree> Show;
    Engine::Ref<GameOverPopupReviveBehaviorTree> Revive;
    Engine::Ref<GameOverPopupPlayOnBehaviorTree> PlayOn;
    Engine::Ref<GameOverPopupCloseBehaviorTree> Close;
    Engine::Ref<FadeGameOverPopupHandler> Fade;
    Engine::Ref<ShowPlayOnOfferBehaviorTree> Offers; // started by Show on its own instruction
    Engine::Ref<BundleScrollSnap> Pager;              // over the offer cards
    Engine::Ref<PlayOnOfferInstaller> Installer;      // the scene lists it: the offers' card factory
    Engine::Ref<Engine::Button> ReviveButton;
    Engine::Ref<Engine::Button> PlayOnButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::GameObject> Process;

    // The target views take their places in a row from the level's targets.
    static GameOverPopup Build(Engine::Transform& parent, const LevelConfiguration& level);
};

} // namespace Client::Runtime
