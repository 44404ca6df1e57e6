/*
 * Holds two trees over the same kind of hand slots: one fills and reveals them, the other empties
 * them. The filling tree settles its hand while being built and keeps it in a shared object; when
 * run, it spawns all chips first and then reveals the slots one after another. The emptying tree
 * deactivates slots, and the reveal step activates them again. Failures with single chips are
 * logged and contained, so one bad chip does not stop the other slots.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// A hand without entries counts as empty too.
bool IsEmpty(const Hand& hand) {
    for (const auto& [slot, chips] : hand)
        if (!chips.empty()) return false;
    return true;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// At most one marker, over the top chip: gem, heart gem, star gem in that order.
void ShowGemMarker(const ChipsBankView& slot) {
    // All markers are hidden first, because the slot may still show one from its previous hand.
    SetActive(slot.GemIndicator(), false);
    SetActive(slot.GemHeartIndicator(), false);
    SetActive(slot.GemStarIndicator(), false);
    const ChipsStackView& stack = *slot.ChipsStackView();
    if (stack.ChipsCount() == 0) return;
    // Searches the whole stack, not just the top chip.
    const auto holds = [&stack](Chip symbol) {
        for (const auto& chip : stack.Chips())
            if (chip->ChipColor() == symbol) return true;
        return false;
    };
    const std::pair<Chip, const Engine::Ref<Engine::GameObject>*> order[] = {
        {ChipConstants::GemChipId, &slot.GemIndicator()},
        {ChipConstants::HeartGemChipId, &slot.GemHeartIndicator()},
        {ChipConstants::StarGemChipId, &slot.GemStarIndicator()}};
    // The first symbol found wins: a stack with a heart gem and a star gem gets the heart marker
    // alone.
    for (const auto& [symbol, marker] : order) {
        if (!holds(symbol)) continue;
        if (*marker) {
            (*marker)->SetActive(true);
            (*marker)->GetTransform().SetPosition(stack.Chips().ElementAt(0)->GetTransform().Position());
        }
        // Leaves even when the marker object is unset, so a lower-ranked marker never stands in
        // for it.
        return;
    }
}

// Slots are matched by the entry's position, not by its key: entries with keys 3 and 7 go to slots
// 0 and 1. An empty entry still uses up its slot.
void Spawn(const Hand& hand, const std::vector<Engine::Ref<ChipsBankView>>& slots, ISpawnChipsCommand& spawn) {
    std::size_t index = 0;
    for (const auto& [key, chips] : hand) {
        if (index >= slots.size()) {
            Engine::Log::Error("The hand's entry {} has no slot to show it ({} slots); its {} chips are left out", key,
                               slots.size(), chips.size());
            ++index;
            // Continues instead of stopping, so each surplus entry gets its own log line.
            continue;
        }
        ChipsStackView& stack = *slots[index]->ChipsStackView();
        for (Chip symbol : chips) {
            Engine::Ref<ChipView> chip;
            try {
                chip = spawn.Execute(symbol);
            } catch (const std::exception& error) {
                std::string context = "Hand slot ";
                context.append(std::to_string(index)).append(": the chip ").append(ChipText::ToUtf8(symbol)).append(" is skipped");
                Engine::Log::Exception(error, context);
                // Only this chip is lost; the next one takes its place in the stack.
                continue;
            }
            chip->GetTransform().SetPosition(stack.NextChipPosition());
            if (chip->Model()) chip->Model()->GetTransform().SetLocalScale({1, 1, 1});
            chip->GetTransform().SetPosition(stack.NextChipPosition());
            chip->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
            stack.PushChipCommand()->Execute(chip);
            // Gems in the hand show their real renderer, with the fake model switched off.
            if (ChipConstants::IsGem(symbol)) {
                if (auto collectible = chip->GetComponent<CollectibleChipView>()) {
                    if (collectible->FakeModelRenderer()) collectible->FakeModelRenderer()->GetGameObject().SetActive(false);
                    if (collectible->ChipRenderer()) collectible->ChipRenderer()->GetGameObject().SetActive(true);
                }
            }
        }
        ++index;
    }
}

} // namespace

// The choice between the given and a generated hand is made here, before any node runs, so a
// cached tree would repeat an old hand. The nodes share the hand through a pointer.
NodePtr UpdateBanksBehaviorTree::Build(std::optional<Hand> given) {
    bool refreshed = false;
    auto hand = std::make_shared<Hand>();
    if (!given || IsEmpty(*given)) {
        *hand = Engine::Deref(m_generateBanksCommand, "m_generateBanksCommand").Execute();
        refreshed = true;
    } else {
        *hand = std::move(*given);
    }
    BehaviorTree::NodeList steps;
    steps.push_back(Action([sound = m_playOneShotEffect] {
        if (sound) sound->Play(PlayOneShotEffectIds::SoundEffect::BankUpdate);
    }));
    // The chips must be in the stacks before the reveal steps, whose conditions look at the chip
    // counts.
    steps.push_back(Action([hand, slots = m_bankStacks, spawn = m_spawnChipsCommand] {
        Spawn(*hand, slots, Engine::Deref(spawn, "m_spawnChipsCommand"));
    }));
    BehaviorTree::NodeList shows;
    for (const Engine::Ref<ChipsBankView>& slot : m_bankStacks) {
        BehaviorTree::NodeList show;
        show.push_back(Action([slot] {
            slot->GetTransform().SetLocalPosition({0, 0, 0});
            if (slot->ShowEffect()) slot->ShowEffect()->Play();
            slot->GetGameObject().SetActive(true);
            if (slot->Collider()) slot->Collider()->SetEnabled(true);
        }));
        show.push_back(std::make_shared<BehaviorTree::Wait>(m_showDelay));
        show.push_back(Action([slot] { ShowGemMarker(*slot); }));
        // The selector succeeds at once for an empty slot, which is neither activated nor waited
        // for.
        shows.push_back(std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
            Condition([slot] { return slot->ChipsStackView()->ChipsCount() == 0; }),
            std::make_shared<BehaviorTree::Sequence>(std::move(show))}));
    }
    // Slots are revealed in sequence, so the delays add up: three filled slots at 250 ms take
    // about 750 ms, and two filled plus one empty about 500 ms.
    steps.push_back(std::make_shared<BehaviorTree::Sequence>(std::move(shows)));
    steps.push_back(Action([override = m_overrideNextHandState, info = m_nextHandDebugInfoState] {
        if (override && info) info->SetValue(override->Value().NextHandValue);
    }));
    // Decided at build, so a tree for a given hand has no counting step at all.
    if (refreshed) {
        steps.push_back(Action([brc = m_banksRefreshCountState] {
            if (brc) brc->SetValue(AddClamped(brc->Value(), 1, "BanksRefreshCountState"));
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

// Each slot's work sits inside a condition wrapped in AlwaysSuccess, so a false result ends that
// slot and the sequence moves on to the next.
NodePtr CleanBankBehaviorTree::Build() {
    BehaviorTree::NodeList branches;
    for (const Engine::Ref<ChipsBankView>& slot : m_bankStacks) {
        branches.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(Condition([slot, despawn = m_despawnChipsCommand] {
            slot->GetGameObject().SetActive(false);
            ChipsStackView& stack = *slot->ChipsStackView();
            // The count is read once, which bounds the loop to that many pops whatever the stack
            // reports later.
            for (int n = stack.ChipsCount(); n > 0; --n) {
                try {
                    Engine::Ref<ChipView> chip = stack.PopChipCommand()->Execute(nullptr);
                    Engine::Deref(despawn, "m_despawnChipsCommand").Execute(chip);
                } catch (const std::exception& error) {
                    Engine::Log::Exception(error, "Emptying a hand slot");
                    // Chips not yet popped stay in the slot, which is already deactivated.
                    return false;
                }
            }
            return true;
        })));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(branches));
}

} // namespace Client::Runtime
