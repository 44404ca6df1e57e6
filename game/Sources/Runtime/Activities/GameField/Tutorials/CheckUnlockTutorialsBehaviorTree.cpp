/*
 * Builds a behaviour tree that first holds until two fly-in trees have stopped, then goes through
 * a priority list of popup rows and lets the first one that applies run. Inject fills the
 * services, and Build copies them with the scene references into the node lambdas, so the finished
 * tree works on those copies and not on the fields. Boosters remember that they were shown through
 * a settings key, board obstacles through a profile flag. Both kinds of row share one small
 * feedback object for vibration and funnel events.
 */
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CheckUnlockTutorialsBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/IBehaviorTreeStatus.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// The tree's run instruction (the first on its object) reads Running.
bool RunsOnItsInstruction(const Engine::Ref<ShowCollectibleChipsAppearanceTree>& tree) {
    // A missing tree, an object without an instruction and an instruction that reports no status
    // all read as not running, so the wait at the start of the tree cannot hang on an absent
    // animation.
    if (!tree) return false;
    const Engine::Ref<BehaviorTree::IRunInstruction> instruction = tree->GetGameObject().GetComponent<BehaviorTree::IRunInstruction>();
    if (!instruction) return false;
    // The component is found by its run interface; the status belongs to another interface, which
    // the instruction may or may not implement, hence the cast and the null test.
    const auto* status = dynamic_cast<const BehaviorTree::IBehaviorTreeStatus*>(instruction.Get());
    return status && status->Status() == BehaviorTree::NodeStatus::Running;
}

} // namespace

// Clone copies the references as they are, so a copy still points at the original's objects until
// they are remapped here. A new Ref field needs a line here too. The shared services are left out,
// as copies share them.
void CheckUnlockTutorialsBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // The braced list needs a single pointer type, so it holds just the GameObject references;
    // labels, trees and the field view follow one by one.
    for (auto* object : {&m_hammerUnlockPopup, &m_shuffleUnlockPopup, &m_handUnlockPopup, &m_woodUnlockPopup, &m_chickenUnlockPopup,
                         &m_gemsUnlockPopup, &m_sleepingTileUnlockPopup, &m_pepperBombsUnlockPopup})
        map.Remap(*object);
    map.Remap(m_hammerUnlockText);
    map.Remap(m_shuffleUnlockText);
    map.Remap(m_handUnlockText);
    map.Remap(m_coinsFlyTree);
    map.Remap(m_gemsFlyTree);
    map.Remap(m_gameFieldView);
}

// A service assigned beforehand wins over the container's. One that cannot be resolved stays null,
// and Build copes with each of them being absent.
void CheckUnlockTutorialsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_sendFunnelAnalyticsEventCommand) m_sendFunnelAnalyticsEventCommand = container.TryResolve<Analytics::SendFunnelAnalyticsEventCommand>();
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
}

// The two row helpers capture by reference because they run only inside this call. The node
// lambdas run on later ticks, after the locals are gone, so they must capture by value.
NodePtr CheckUnlockTutorialsBehaviorTree::Build() {
    // Profile and level get a default object when absent, so the lambdas below dereference them
    // without a check. The configuration may stay null and is tested where it is read.
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile ? m_playerProfile : std::make_shared<PlayerProfile>("");
    const std::shared_ptr<const LevelConfiguration> level = m_levelConfiguration ? m_levelConfiguration
                                                                                 : std::make_shared<const LevelConfiguration>();
    const std::shared_ptr<IConfigurationProvider<GameConfiguration>> configuration = m_gameConfigurationProvider;

    // The lambda is called on the spot and yields a value, which each row copies; the shared
    // pointers inside keep the commands alive as long as the nodes.
    auto feedback = [haptic = m_playOneShotHaptic, table = m_hapticsConfigurationProvider, funnel = m_sendFunnelAnalyticsEventCommand] {
        struct Feedback {
            std::shared_ptr<HapticCommand> haptic;
            std::shared_ptr<HapticsConfigurationProvider> table;
            std::shared_ptr<FunnelCommand> funnel;
            void Vibrate() const {
                // Both the command and the table are needed; with either one missing the popup
                // still opens, just without vibration.
                if (haptic && table) haptic->Execute(table->FirstEntry(Haptic::HapticConfig::EntryType::UnlockFeature));
            }
            void Send(const char* name) const {
                if (funnel) funnel->Execute({name, "Game_Screen", GameMode::Journey});
            }
        };
        return Feedback{haptic, table, funnel};
    }();

    // Order is priority: the Selector stops at the first row that succeeds, so a row pushed
    // earlier hides the later ones for this run.
    NodeList rows;
    // The lambdas keep name and funnelName as bare pointers, so callers must pass strings that
    // outlive the tree, such as literals.
    auto booster = [&](const char* name, const char* key, const char* funnelName, Engine::Ref<Engine::GameObject> popup,
                       Engine::Ref<Engine::TextLabel> label, int count) {
        // A Sequence stops at its first failing child: when the condition fails, popup, key and
        // funnel stay untouched and the Selector tries the next row.
        rows.push_back(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([profile, configuration, name, shown = BehaviorTree::Engine::EngineBT::SettingsStoreBT::GetIntAsProperty(key)] {
                const std::shared_ptr<const GameConfiguration> game = configuration ? configuration->Get() : nullptr;
                const BoosterConfiguration* booster = game ? game->Booster(name) : nullptr;
                // With UnlockLevel 5, a CurrentLevel of 4 gives 5 < 5, so the row goes on; 3 gives
                // 4 < 5 and the row fails. A booster absent from the configuration fails as well.
                if (!booster || profile->CurrentLevel() + 1 < booster->UnlockLevel) return false;
                return shown->Value() == 0;
            }),
            Action([popup, label, count, feedback] {
                if (label) label->SetText(fmt::format("x{}", count));
                if (popup) popup->SetActive(true);
                feedback.Vibrate();
            }),
            BehaviorTree::Engine::EngineBT::SettingsStoreBT::SaveAsNode(key, 1),
            Action([feedback, funnelName] { feedback.Send(funnelName); }),
        }));
    };
    booster("Hammer", UnlockTutorialKeys::Hammer, "Hammer_Unlock", m_hammerUnlockPopup, m_hammerUnlockText,
            profile->HammerPowerupsNumber());
    booster("Shuffle", UnlockTutorialKeys::Shuffle, "Shuffle_Unlock", m_shuffleUnlockPopup, m_shuffleUnlockText,
            profile->ShufflePowerupsNumber());
    booster("Hand", UnlockTutorialKeys::Hand, "Hand_Unlock", m_handUnlockPopup, m_handUnlockText, profile->HandPowerupsNumber());

    using Flag = std::shared_ptr<BehaviorTree::IStateProperty<bool>>;
    // Row for a board obstacle. The flag is tested before present(), so a tutorial already shown
    // costs no board scan. One action does everything, unlike the booster row with its separate
    // save node.
    auto blocker = [&](std::function<bool()> present, Flag flag, const char* funnelName, Engine::Ref<Engine::GameObject> popup,
                       bool funnelFirst) {
        rows.push_back(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([present = std::move(present), flag] { return !flag->Value() && present(); }),
            Action([popup, flag, feedback, funnelName, funnelFirst] {
                if (popup) popup->SetActive(true);
                feedback.Vibrate();
                // Exactly one of the two sends runs, on one side of the flag's change or the
                // other.
                if (funnelFirst) feedback.Send(funnelName);
                flag->SetValue(true);
                if (!funnelFirst) feedback.Send(funnelName);
            }),
        }));
    };
    blocker([level] { return level->TargetWoodPlanks() != 0; }, PlayerProfileExtensions::WoodTutorialShown(profile), "Wood_Unlock",
            m_woodUnlockPopup, false);
    // One colour of eggs is enough; both share a single flag and popup.
    blocker([level] { return level->TargetEggs() != 0 || level->TargetEggsBrown() != 0; },
            PlayerProfileExtensions::ChickenTutorialShown(profile), "Chicken_Unlock", m_chickenUnlockPopup, true);
    blocker([level] { return level->TargetGems() != 0; }, PlayerProfileExtensions::GemTutorialShown(profile), "Gems_Unlock",
            m_gemsUnlockPopup, false);
    blocker([level] { return level->TargetSleepingTile() != 0; }, PlayerProfileExtensions::SleepingTileTutorialShown(profile),
            "Sleeping_Unlock", m_sleepingTileUnlockPopup, false);
    // Pepper bombs are looked up on the board itself, not in the level's targets. The scan runs
    // when the row is tried, so it sees the cells as they are then.
    blocker(
        [field = m_gameFieldView] {
            if (!field) return false;
            // Empty entries are skipped, and the first locked cell ends the scan.
            for (const auto& [coordinates, cell] : field->FieldCells())
                if (cell && cell->LockType() == CellLockType::PepperBombs) return true;
            return false;
        },
        PlayerProfileExtensions::PepperBombsTutorialShown(profile), "PepperBombs_Unlock", m_pepperBombsUnlockPopup, false);

    // Both trees must have stopped; one still running keeps the whole tree waiting.
    NodePtr appearancesEnded = Condition([coins = m_coinsFlyTree, gems = m_gemsFlyTree] {
        return !RunsOnItsInstruction(coins) && !RunsOnItsInstruction(gems);
    });
    // UntilSuccess comes first so that the row conditions are read after the wait. A Selector
    // fails when no row applies, which is the normal case with nothing to announce; AlwaysSuccess
    // keeps that from looking like a failure to whoever runs the tree.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::UntilSuccess>(std::move(appearancesEnded)),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Selector>(std::move(rows))),
    });
}

} // namespace Client::Runtime
