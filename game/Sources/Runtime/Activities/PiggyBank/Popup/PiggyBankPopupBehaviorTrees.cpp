/*
 * Builds the small trees that play the popup's appear effect, fill it, start a purchase and close
 * it. Each Build returns a single node, or a ReturnFailure node when the fill or buy tree lacks
 * its item or command. The shared base connects an optional button, whose click builds a tree and
 * ticks it once. The nodes capture copies of what they need instead of the tree component, so the
 * offered item is fixed at build time.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupBehaviorTrees.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/InitPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/MakePiggyBankPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

// Logs the missing item itself under the caller's tree name, so callers need to log only their own
// missing command.
std::optional<ShopItem> OfferedItem(const Engine::Ref<PiggyBankPopupComponent>& offer, const char* tree) {
    const PiggyBankPopupComponent* component = offer.Get();
    if (component && component->OfferContainerLayoutValue()) return component->OfferContainerLayoutValue();
    Engine::Log::Error("{}: the piggy popup offers no item.", tree);
    return std::nullopt;
}

// Takes the command and the item by value, so both stay in the coroutine's frame until the command
// ends.
Engine::Task<> RunInit(Engine::Ref<InitPiggyBankCommand> command, ShopItem item) {
    try {
        co_await command->Execute(std::move(item), Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("InitPiggyBankBehaviorTree: the piggy popup was not filled: {}", error.what());
        // Rethrown so the task still ends as failed; swallowing the error here would make the node
        // take the fill for a success.
        throw;
    }
}

} // namespace

void PiggyPopupTree::Awake() {
    // Comes before the button test, since the template's paths may be what sets m_button.
    AuthoredReferences.Resolve(*this);
    if (!m_button) return;
    // The handler captures this, so the connection must not outlive the component; OnDestroy
    // disconnects it.
    m_click = m_button->onClick.Connect([this] {
        BehaviorTree::NodePtr tree = Execute();
        tree->OnStart();
        // OnEnd closes the run only if this one tick finished it. The purchase and close trees
        // consist of an action node, which does its work within that tick.
        if (tree->Execute() != BehaviorTree::NodeStatus::Running) tree->OnEnd();
    });
}

BehaviorTree::NodePtr ActivatePiggyBankPopupBehaviorTree::Build() {
    Engine::Ref<Effects::Effect<>> effect = m_appearEffect;
    return std::make_shared<BehaviorTree::ActionNode>([effect] {
        if (effect) effect->Play();
    });
}

void InitPiggyBankBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // The base remaps m_button; without this call a clone would listen to the template's button.
    PiggyPopupTree::RemapReferences(map);
    map.Remap(m_initPiggyBankCommand);
    map.Remap(m_piggyBankPopupComponent);
}

BehaviorTree::NodePtr InitPiggyBankBehaviorTree::Build() {
    std::optional<ShopItem> item = OfferedItem(m_piggyBankPopupComponent, "InitPiggyBankBehaviorTree");
    Engine::Ref<InitPiggyBankCommand> command = m_initPiggyBankCommand;
    if (!item || !command) {
        // Logs only when the item is there, because OfferedItem has already reported a missing
        // one.
        if (item) Engine::Log::Error("InitPiggyBankBehaviorTree: the popup has no InitPiggyBankCommand.");
        return std::make_shared<BehaviorTree::ReturnFailure>();
    }
    // Each run hands RunInit a copy of the captured item, so the node keeps its own and can be
    // started again.
    return std::make_shared<BehaviorTree::TaskNode>([command, item = std::move(*item)] { return RunInit(command, item); });
}

void BuyPiggyBankBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    PiggyPopupTree::RemapReferences(map);
    map.Remap(m_makePiggyBankPurchaseCommand);
    map.Remap(m_piggyBankPopupComponent);
}

BehaviorTree::NodePtr BuyPiggyBankBehaviorTree::Build() {
    std::optional<ShopItem> item = OfferedItem(m_piggyBankPopupComponent, "BuyPiggyBankBehaviorTree");
    Engine::Ref<MakePiggyBankPurchaseCommand> command = m_makePiggyBankPurchaseCommand;
    if (!item || !command) {
        if (item) Engine::Log::Error("BuyPiggyBankBehaviorTree: the popup has no MakePiggyBankPurchaseCommand.");
        return std::make_shared<BehaviorTree::ReturnFailure>();
    }
    // The node only starts the purchase and does not wait for its outcome.
    return std::make_shared<BehaviorTree::ActionNode>([command, item = std::move(*item)] { command->Execute(item); });
}

BehaviorTree::NodePtr ClosePiggyBankPopupBehaviorTree::Build() {
    // Holding the state pointers by value keeps both states alive for as long as the node exists;
    // parts that were not handed over are skipped.
    return std::make_shared<BehaviorTree::ActionNode>([adBreak = m_adBreakBlocked, active = m_piggyBankActive, popup = m_popupObject] {
        if (adBreak) adBreak->SetValue(false);
        if (active) active->SetValue(false);
        if (popup) popup->SetActive(false);
    });
}

} // namespace Client::Runtime
