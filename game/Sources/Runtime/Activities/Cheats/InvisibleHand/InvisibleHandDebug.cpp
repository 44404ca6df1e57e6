/*
 * Backs a debug page that writes a forced hand name into shared state and can empty the hand slots
 * and run the refill tree again. Each shared pointer may be null, so its uses are guarded and only
 * the step that needs it is skipped. A forced name goes to the override state first and from there
 * to the debug info. A refresh keeps a fixed order: empty the slots, lower the count, run the
 * tree.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"

#include <exception>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Cheats {

InvisibleHandDebug::InvisibleHandDebug(std::shared_ptr<Runtime::OverrideNextHandState> overrideNextHandState,
                                       std::shared_ptr<Runtime::NextHandDebugInfoState> nextHandDebugInfoState,
                                       std::shared_ptr<Runtime::BanksRefreshCountState> banksRefreshCountState,
                                       std::shared_ptr<Runtime::IDespawnChipsCommand> despawnChipsCommand)
    : m_overrideNextHandState(std::move(overrideNextHandState)),
      m_nextHandDebugInfoState(std::move(nextHandDebugInfoState)),
      m_banksRefreshCountState(std::move(banksRefreshCountState)),
      m_despawnChipsCommand(std::move(despawnChipsCommand)) {}

InvisibleHandDebug::InvisibleHandDebug(Engine::DiContainer& container)
    : InvisibleHandDebug(container.TryResolve<Runtime::OverrideNextHandState>(), container.TryResolve<Runtime::NextHandDebugInfoState>(),
                         container.TryResolve<Runtime::BanksRefreshCountState>(), container.TryResolve<Runtime::IDespawnChipsCommand>()) {}

// Without the state this reads 0, the same as a real count of 0.
int InvisibleHandDebug::BRCValue() const { return m_banksRefreshCountState ? m_banksRefreshCountState->Value() : 0; }

void InvisibleHandDebug::SetBRCValue(int value) {
    if (m_banksRefreshCountState) m_banksRefreshCountState->SetValue(value);
}

void InvisibleHandDebug::OverrideNextHand(const std::string& name) {
    if (!m_overrideNextHandState) return;
    m_overrideNextHandState->SetValue({name, m_overrideForAllBanks});
    // The name is read back from the override state, so the write above has to come first.
    if (m_nextHandDebugInfoState) m_nextHandDebugInfoState->SetValue(m_overrideNextHandState->Value().NextHandValue);
}

void InvisibleHandDebug::RefreshBanks() {
    const Engine::Ref<Runtime::UpdateBanksBehaviorTree> refill =
        Engine::SceneManager::Current().FindObjectOfType<Runtime::UpdateBanksBehaviorTree>(true);
    // Checked before any slot or the count is touched.
    if (!refill) {
        Engine::Log::Error("Refresh banks: the scene has no UpdateBanksBehaviorTree");
        return;
    }
    for (const Engine::Ref<Runtime::ChipsBankView>& slot : refill->m_bankStacks) {
        if (!slot) continue;
        // Hidden ahead of the checks below, so a slot without a stack or pop command is hidden
        // too.
        slot->GetGameObject().SetActive(false);
        Runtime::ChipsStackView* stack = slot->ChipsStackView().Get();
        if (!stack || !stack->PopChipCommand()) continue;
        // The loop relies on each pop lowering ChipsCount.
        while (stack->ChipsCount() > 0) {
            try {
                Engine::Ref<Runtime::ChipView> chip = stack->PopChipCommand()->Execute(nullptr);
                if (m_despawnChipsCommand) m_despawnChipsCommand->Execute(chip);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "Refresh banks: emptying a hand slot");
                // Leaves only this slot's loop: a pop that keeps throwing would otherwise repeat
                // forever, while the next slots are still emptied.
                break;
            }
        }
    }
    // Lowered before the tree runs because the tree counts the hand it deals: 5 becomes 4 here and
    // 5 again afterwards. The check keeps 0 from becoming -1.
    if (m_banksRefreshCountState && m_banksRefreshCountState->Value() > 0)
        m_banksRefreshCountState->SetValue(m_banksRefreshCountState->Value() - 1);
    auto instruction = refill->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeRunInstruction>();
    if (!instruction) {
        Engine::Log::Error("Refresh banks: the UpdateBanksBehaviorTree has no run instruction");
        return;
    }
    instruction->Run(refill->Execute(std::nullopt));
}

} // namespace Client::Cheats
