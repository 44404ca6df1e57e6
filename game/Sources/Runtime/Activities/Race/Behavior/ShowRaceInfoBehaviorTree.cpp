/*
 * Opens the race's info screen in three steps: report the interaction, play the button haptic,
 * then choose the logo and show the screen. The analytics and haptic services are handed to their
 * nodes when the tree is built, whereas the race record is read when the last step runs, so the
 * logo follows the state at that moment.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceInfoBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowRaceInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr ShowRaceInfoBehaviorTree::Build() {
    // The view and the profile are copied into locals so that the action captures them and not
    // this component.
    const Engine::Ref<RaceScreenView> view = m_raceScreenView;
    const auto profile = m_playerProfile;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "ShowInfo"),
        RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::ButtonPress),
        TreeNodes::Action([view, profile] {
            const RaceScreenView& screen = Engine::Deref(view, "m_raceScreenView");
            const auto& race = Engine::Deref(profile, "m_playerProfile").RaceData;
            // A profile without a race record is treated like a locked race and gets the locked
            // logo. An unset logo image does not stop the screen from opening.
            if (race && race->Unlocked)
                RaceScreenNodes::ShowStageLogo(screen.InfoLogoImage(), screen.LogoSprites(), race->CurrentStageIndex);
            else if (screen.InfoLogoImage())
                screen.InfoLogoImage()->SetSprite(screen.LockedLogoSprite());
            // Comes after the logo is chosen, so the screen does not appear with the picture of an
            // earlier visit.
            Engine::Deref(screen.InfoScreen(), "InfoScreen").SetActive(true);
        }),
    });
}

} // namespace Client::Runtime
