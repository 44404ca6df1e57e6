/*
 * Builds the tree nodes that revive and play-on have in common, and computes the removal scale.
 * Each factory copies the pointers it needs out of Services into its node, so Inject has to run
 * before the nodes are built; filling a service later does not reach a node that already exists.
 * Most services are optional: a step whose service is null does nothing. State such as moves, mode
 * and hand contents is read when a node runs, not when it is built.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceSteps.h"

#include <utility>

#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime::SecondChanceSteps {
namespace {

using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using ::SolVendar::Analytics::PayloadValue;

using Client::Runtime::TreeNodes::Action;

// Sends the rows of one second chance; the level and moves are read when the node starts.
class SendAnalyticsNode final : public BehaviorTree::BehaviorAction {
public:
    SendAnalyticsNode(const Services& services, const AnalyticsRows& rows)
        : m_gameStart(services.m_sendGameStartAnalyticsCommand), m_sender(services.m_sendGenericAnalyticsEventCommand),
          m_mode(services.m_gameModeState), m_profile(services.m_playerProfile), m_moves(services.m_levelMovesState),
          m_rows(rows) {}

    // Level and moves are frozen here so that both transaction rows carry the same values even if
    // the moves change before the tick. A missing profile or moves state leaves a default value in
    // the payload.
    void OnStart() override {
        m_level = m_profile ? Analytics::AnalyticsValue(PayloadValue(Analytics::EventBuilder::LevelNumber(*m_profile)))
                            : Analytics::AnalyticsValue();
        m_subtype = m_moves ? Analytics::AnalyticsValue(PayloadValue(m_moves->Value())) : Analytics::AnalyticsValue();
    }

    NodeStatus Execute() override {
        // Each send gets its own wrapper, so one that throws does not hold back the next.
        if (m_gameStart) SendLevelAnalytics([&] { m_gameStart->Execute({m_rows.Status, m_rows.Source}); });
        if (m_sender) {
            for (const ItemTransaction* row : {&m_rows.Gained, &m_rows.Spent})
                SendLevelAnalytics([&] { m_sender->Execute(Record(*row)); });
        }
        return NodeStatus::Success;
    }

private:
    Analytics::AnalyticsEventData Record(const ItemTransaction& row) const {
        // Unlike level and moves, the mode is read for each row; without a mode state the row is
        // reported as Journey.
        const GameMode mode = m_mode ? m_mode->Value() : GameMode::Journey;
        auto payload = Analytics::MakeAnalyticsPayload({{"level", m_level},
                                                        {"subtype", m_subtype},
                                                        {"balance", PayloadValue(row.Balance)},
                                                        {"itemtype", PayloadValue(row.ItemType)},
                                                        {"type", PayloadValue(row.Type)}});
        return Analytics::EventBuilder::Record(Analytics::Events::ItemTransaction, "amount", row.ArgumentValue,
                                               Analytics::GameModeName(mode), Analytics::Screens::GameScreen,
                                               std::move(payload));
    }

    std::shared_ptr<Commands::INoResponseCommand<Analytics::GameStartAnalyticsEventData>> m_gameStart;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::AnalyticsEventData>> m_sender;
    std::shared_ptr<GameModeState> m_mode;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<LevelMovesState> m_moves;
    // A copy, so the node does not depend on how long the caller's rows live.
    AnalyticsRows m_rows;
    Analytics::AnalyticsValue m_level;
    Analytics::AnalyticsValue m_subtype;
};

} // namespace

// The hand slots and the refill tree are not looked up here and have to be assigned beforehand. A
// service that is already set is kept.
void Services::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_gameFieldView, container);
    Engine::ResolveIfUnset(m_loseLevelState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_overrideNextHandState, container);
    Engine::ResolveIfUnset(m_despawnChipsCommand, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    // The lookup names its type explicitly because the field is declared as INoResponseCommand,
    // not as the type being looked up.
    if (!m_sendGameStartAnalyticsCommand) m_sendGameStartAnalyticsCommand = container.TryResolve<Analytics::SendGameStartAnalyticsCommand>();
    if (!m_sendGenericAnalyticsEventCommand)
        m_sendGenericAnalyticsEventCommand = container.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// Points a cloned tree at its own scene objects. The shared_ptr services are not remapped, so
// clones go on sharing them.
void Services::RemapReferences(const Engine::CloneMap& map) {
    for (auto& slot : m_bankStacks) map.Remap(slot);
    map.Remap(m_gameFieldView);
    map.Remap(m_updateBanksBehaviorTree);
}

const AnalyticsRows& ReviveAnalytics() {
    // Each inner list reads amount, balance, item type, type: the spent row is amount -1, balance
    // 0, "Revive", "ad". The static lives until the program ends, so the returned reference stays
    // valid.
    static const AnalyticsRows rows{Analytics::LevelPlayStatus::Revive, "Revive", {"1", "1", "Revive", "ad"}, {"-1", "0", "Revive", "ad"}};
    return rows;
}

const AnalyticsRows& PlayOnAnalytics() {
    static const AnalyticsRows rows{
        Analytics::LevelPlayStatus::PlayOn, "PlayOn", {"1", "1", "in_game", "in_game"}, {"-1", "0", "PlayOn", "in_game"}};
    return rows;
}

NodePtr SendAnalytics(const Services& services, const AnalyticsRows& rows) {
    return std::make_shared<SendAnalyticsNode>(services, rows);
}

// A null slot or one without a stack view counts as empty, and so does a list with no slots at
// all.
bool AllSlotsEmpty(const std::vector<Engine::Ref<ChipsBankView>>& slots) {
    for (const auto& slot : slots)
        if (slot && slot->ChipsStackView() && slot->ChipsStackView()->ChipsCount() > 0) return false;
    return true;
}

NodePtr SetSaviorForOneHand(const Services& services) {
    return Action([state = services.m_overrideNextHandState] {
        if (state) state->SetValue({std::string(InvisibleHandConstants::HandSavior), false});
    });
}

NodePtr ClearLost(const Services& services) {
    return Action([state = services.m_loseLevelState] {
        if (state) state->SetValue(false);
    });
}

NodePtr NotifyUseRevive(const Services& services) {
    return Action([quests = services.m_weeklyQuestsObserver] {
        if (quests) quests->Notify("use_revive", 1);
    });
}

NodePtr DeleteLevelFile(const Services& services) {
    // The inner step logs a failed delete and AlwaysSuccess hides that failure from the parent;
    // without it a parent sequence would stop here.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>("Level save delete", [file = services.m_levelFileCommands] {
        if (file) file->DeleteLevel();
    }));
}

NodePtr RefillEmptyHand(const Services& services, std::optional<Hand> hand) {
    BehaviorTree::NodeList steps;
    // Must stay first: a chip left in the hand fails the sequence before the refill can start. The
    // slot list is copied now, but the chips are counted at the tick.
    steps.push_back(std::make_shared<BehaviorTree::ConditionNode>([slots = services.m_bankStacks] { return AllSlotsEmpty(slots); }));
    // Without a refill tree the sequence holds only the condition and merely tells whether the
    // hand is empty.
    if (services.m_updateBanksBehaviorTree)
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(services.m_updateBanksBehaviorTree,
                                                                                            std::move(hand)));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

float RemoveFactor(int chips, float hideDuration, float delayBetween, float maxDuration) {
    // With 10 chips, delay 0.1, hide time 0.5 and a maximum of 1.0, the total is 1.5 and the
    // factor about 0.67, which scales 1.5 back to 1.0. A total equal to the maximum gives 1.
    const float total = delayBetween * static_cast<float>(chips) + hideDuration;
    return total > maxDuration ? maxDuration / total : 1.0f;
}

} // namespace Client::Runtime::SecondChanceSteps
