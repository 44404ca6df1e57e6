/*
 * Chooses which of three views the lives popup shows and fills in the hearts and refill texts.
 * Build reads the profile and configuration into plain values, and the single action node applies
 * them to the view. Each branch sets all three views, so nothing from an earlier run of a kept
 * popup stays visible.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesRefill.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void LivesPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The configuration is taken once and then kept, unlike the lives, which are read anew at each
    // build.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
}

BehaviorTree::NodePtr LivesPopupBehaviorTree::Build() {
    using TreeNodes::SetActive;
    const bool infinite = m_playerProfile && m_playerProfile->HasInfiniteLives();
    const LivesRefill refill = LivesRefill::Now(m_playerProfile.get(), m_gameConfiguration.get());
    return TreeNodes::Action([view = m_livesPopupView, lives = m_livesView, full = m_fullLivesView, infiniteView = m_infiniteLivesView,
                              infinite, refill] {
        if (infinite) {
            SetActive(lives, false);
            SetActive(full, false);
            SetActive(infiniteView, true);
            return;
        }
        SetActive(infiniteView, false);
        if (refill.Lives == refill.MaxLives) {
            SetActive(full, true);
            SetActive(lives, false);
            return;
        }
        if (view) {
            // Heart i stands for life i + 1: with 3 lives, hearts 0 to 2 are on and 3 and 4 off.
            for (std::size_t i = 0; i < view->CurrentLives.size(); ++i)
                SetActive(view->CurrentLives[i], refill.Lives >= static_cast<int>(i) + 1);
            SetActive(view->RestoreBlock, refill.Missing > 0);
            if (refill.Missing > 0) {
                if (view->RestorePrice) view->RestorePrice->SetText(std::to_string(refill.Price));
                if (view->RestoreAmountText) view->RestoreAmountText->SetText("+" + std::to_string(refill.Missing));
            }
            // Hidden only on this branch; the full and infinite cases return earlier and leave the
            // button as it was.
            SetActive(view->HomeButton, false);
        }
        SetActive(full, false);
        SetActive(lives, true);
    });
}

} // namespace Client::Runtime
