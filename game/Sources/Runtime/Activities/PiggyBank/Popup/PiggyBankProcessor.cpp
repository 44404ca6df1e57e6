/*
 * Opens the piggy-bank popup from its icon, keeps it for later openings and retires the icon when
 * the store reports the bank's purchase. Show blocks input and raises the two states, obtains the
 * popup, hands its parts their dependencies, sends the analytics and unblocks input. The popup's
 * close tree and purchase command receive the same state objects or a reference back here, so
 * closing and buying act on what Show raised. PiggyBankActiveState also gates the purchase
 * handler, which ignores store successes while it is false.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"

#include <exception>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/InitPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/FinalizePiggyBankPurchaseBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/MakePiggyBankPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;

namespace {
constexpr const char* PiggyBankElement = "PiggyBank";
}

// Leaves out m_popup and both connections on purpose: the connected handlers capture the source's
// this, so a clone has to make its own in Awake and Subscribe, and it starts without a popup.
PiggyBankProcessor::PiggyBankProcessor(const PiggyBankProcessor& other)
    : Behaviour(other), m_liveOps(other.m_liveOps), m_inApps(other.m_inApps), m_loadingPanel(other.m_loadingPanel),
      m_inputBlocker(other.m_inputBlocker), m_fromTargetCoins(other.m_fromTargetCoins), m_connectionLost(other.m_connectionLost),
      m_screenInteraction(other.m_screenInteraction), m_analytics(other.m_analytics), m_container(other.m_container),
      m_creative(other.m_creative), m_playOneShotEffect(other.m_playOneShotEffect),
      m_checkInternetConnection(other.m_checkInternetConnection), m_adBreakBlocked(other.m_adBreakBlocked),
      m_piggyBankActive(other.m_piggyBankActive), AuthoredReferences(other.AuthoredReferences),
      m_button(other.m_button), m_tapEffect(other.m_tapEffect), m_coinFlyEffects(other.m_coinFlyEffects) {}

void PiggyBankProcessor::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_loadingPanel);
    map.Remap(m_inputBlocker);
    map.Remap(m_fromTargetCoins);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_button);
    map.Remap(m_tapEffect);
    // The loop variable is a reference, so the vector's own entries are remapped; a copy would
    // leave the clone flying the template's coins.
    for (auto& effect : m_coinFlyEffects) map.Remap(effect);
}

void PiggyBankProcessor::Awake() {
    AuthoredReferences.Resolve(*this);
    // The references are resolved first because they may supply m_button. A click has nobody to
    // await the opening, so the task is let go; Show logs its own failures.
    if (m_button) m_click = m_button->onClick.Connect([this] { ShowPiggyPopup().Forget(); });
}

void PiggyBankProcessor::OnEnable() { Subscribe(); }

void PiggyBankProcessor::OnDisable() { m_purchaseSucceeded.Disconnect(); }

void PiggyBankProcessor::OnDestroy() {
    // Drops the store subscription here too, so its handler cannot be called with a destroyed
    // this.
    OnDisable();
    m_click.Disconnect();
}

// Called from OnEnable and again from Show, because the store may be set only after the component
// was enabled. The Connected test keeps repeated calls from handling one purchase twice.
void PiggyBankProcessor::Subscribe() {
    if (!m_inApps || m_purchaseSucceeded.Connected()) return;
    m_purchaseSucceeded = m_inApps->SuccessfulPurchase.Connect(
        [this](const StoreProduct& product, const std::vector<SolVendar::Rewards::UserReward>&) { OnSuccessfulPurchase(product); });
}

std::string PiggyBankProcessor::PiggyBankId() const { return m_creative ? std::to_string(m_creative->Id()) : std::string(); }

// Reads the id from the popup's offer at each call instead of caching it, so the comparison uses
// the item as it is offered now.
std::optional<std::string> PiggyBankProcessor::PiggyItemStoreId() const {
    if (!m_popup) return std::nullopt;
    Engine::Ref<PiggyBankPopupComponent> offer = m_popup->GetComponentInChildren<PiggyBankPopupComponent>(true);
    if (!offer || !offer->OfferContainerLayoutValue()) return std::nullopt;
    return offer->OfferContainerLayoutValue()->CurrentPrice().StoreProductId;
}

void PiggyBankProcessor::OnSuccessfulPurchase(const StoreProduct& product) {
    if (!m_piggyBankActive || !m_piggyBankActive->Value()) return;
    const std::optional<std::string> storeId = PiggyItemStoreId();
    // The store reports other products through the same event. If the bank's item has id "a" and
    // the purchase was "b", nothing happens here; an unfilled popup has no id and matches nothing.
    if (!storeId || *storeId != product.Id) return;
    // The sound is optional: its failure is logged and must not keep the states raised or the icon
    // visible after a paid purchase.
    try {
        if (m_playOneShotEffect) m_playOneShotEffect->Play(PlayOneShotEffect::SoundEffect::PiggyBankBreaking);
    } catch (const std::exception& error) {
        Engine::Log::Error("PiggyBankProcessor: the break sound did not play: {}", error.what());
    }
    SetStates(false);
    GetGameObject().SetActive(false);
}

void PiggyBankProcessor::SetBlocking(bool shown) {
    if (m_loadingPanel) m_loadingPanel->SetActive(shown);
    if (m_inputBlocker) m_inputBlocker->SetActive(shown);
}

void PiggyBankProcessor::SetStates(bool value) {
    if (m_adBreakBlocked) m_adBreakBlocked->SetValue(value);
    if (m_piggyBankActive) m_piggyBankActive->SetValue(value);
}

// Undoes everything Show raises, for a failed opening. A successful one lifts only the blocking,
// since both states stay true while the popup is up.
void PiggyBankProcessor::Release() {
    SetBlocking(false);
    SetStates(false);
}

// Wraps this in a reference, because the opening can still be waiting when the component is
// destroyed.
Engine::Task<> PiggyBankProcessor::ShowPiggyPopup() { return Show(Engine::Ref<PiggyBankProcessor>(this)); }

Engine::Task<> PiggyBankProcessor::Show(Engine::Ref<PiggyBankProcessor> self) {
    try {
        if (self->m_tapEffect) self->m_tapEffect->Play();
        self->SetBlocking(true);
        // Raised before the popup is awaited, so ad-break scenes are held off during its loading
        // as well.
        self->SetStates(true);
        self->Subscribe();
        // A popup made earlier is only shown again; its parts keep what HandOver gave them the
        // first time.
        if (self->m_popup) {
            self->m_popup->GetGameObject().SetActive(true);
        } else {
            // The local copy keeps the creative alive over the wait and lets it be closed even
            // when the processor is gone.
            std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative = self->m_creative;
            if (!creative) throw Engine::InvalidOperationError("the icon has no popup creative");
            Engine::Ref<LiveOpsPopupComponent> popup = co_await creative->ShowPopupAsync();
            // Destroyed during the wait: a popup that still arrived has no owner left, so its
            // creative is closed. No member may be used past this point.
            if (!self) {
                if (popup) creative->Close();
                co_return;
            }
            if (!popup) throw Engine::InvalidOperationError("the popup creative could not be shown");
            // Must be stored before HandOver, which finds the parts through m_popup.
            self->m_popup = std::move(popup);
            self->HandOver();
        }
        self->SendShown();
        self->SetBlocking(false);
    } catch (const std::exception& error) {
        Engine::Log::Error("PiggyBankProcessor: the piggy-bank popup was not opened: {}", error.what());
        // The error may arrive after the component was destroyed, and then there is nothing left
        // to release.
        if (self) self->Release();
    }
}

// Finds the parts by type and skips those the popup lacks. Needs m_popup set; runs once per popup
// made, so fields changed on the processor later do not reach the parts.
void PiggyBankProcessor::HandOver() {
    Engine::GameObject& popup = m_popup->GetGameObject();
    if (auto init = popup.GetComponentInChildren<InitPiggyBankCommand>(true)) {
        // From here the init command shares ownership of the creative and closes it when
        // destroyed, which DestroyPiggyBankPopup has to take into account.
        init->m_creative = m_creative;
        init->m_inApps = m_inApps;
    }
    if (auto close = popup.GetComponentInChildren<ClosePiggyBankPopupBehaviorTree>(true)) {
        close->m_adBreakBlocked = m_adBreakBlocked;
        close->m_piggyBankActive = m_piggyBankActive;
    }
    // Without a container, or when the container has no profile, the finalize tree gets a null
    // profile.
    if (auto finalize = popup.GetComponentInChildren<FinalizePiggyBankPurchaseBehaviorTree>(true))
        finalize->m_playerProfile = m_container ? m_container->TryResolve<PlayerProfile>() : nullptr;
    if (auto purchase = popup.GetComponentInChildren<MakePiggyBankPurchaseCommand>(true)) {
        purchase->m_container = m_container;
        purchase->m_piggyBankId = PiggyBankId();
        purchase->m_piggyBankProcessor = Engine::Ref<PiggyBankProcessor>(this);
    }
}

// Sends two separate events, each only if its command is set: one for the popup as the screen
// shown, one for the lobby element that was used to open it.
void PiggyBankProcessor::SendShown() {
    if (m_analytics) {
        Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
        data.GameType = Analytics::GameTypes::Journey;
        data.ScreenName = Analytics::Screens::PiggyBank;
        data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue(std::string(Analytics::Screens::Lobby))}});
        m_analytics->Execute(std::move(data));
    }
    if (m_screenInteraction) {
        Analytics::ScreenInteractionAnalyticsEventData data;
        data.ScreenName = Analytics::Screens::Lobby;
        data.ScreenElement = PiggyBankElement;
        m_screenInteraction->Execute(std::move(data));
    }
}

// Keeps m_popup, so the next ShowPiggyPopup shows the same popup again without asking the
// creative.
void PiggyBankProcessor::ClosePiggyPopup() {
    SetStates(false);
    if (m_popup) m_popup->GetGameObject().SetActive(false);
}

void PiggyBankProcessor::DestroyPiggyBankPopup() {
    SetStates(false);
    // The popup's init command would close the creative again when the copy goes.
    if (m_popup)
        if (auto init = m_popup->GetGameObject().GetComponentInChildren<InitPiggyBankCommand>(true)) init->m_creative.reset();
    // Moved into a local first, so the member is already empty while Close runs.
    if (std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative = std::move(m_creative)) creative->Close();
    m_creative.reset();
    m_popup = {};
    // Comes last because it destroys the object this component sits on; no member is used after
    // it.
    Engine::Object::Destroy(&GetGameObject());
}

// Copies the current start target into the effects, so it has to run after m_fromTargetCoins is
// set and again whenever that changes. Empty entries are skipped.
void PiggyBankProcessor::ApplyAnimationTargets() {
    for (auto& effect : m_coinFlyEffects)
        if (effect) effect->SetFromTarget(m_fromTargetCoins);
}

} // namespace Client::Runtime
