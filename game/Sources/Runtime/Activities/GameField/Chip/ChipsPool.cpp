/*
 * Keeps a stack of idle chips per symbol and creates a chip only when that stack has none to give.
 * Create copies a template, Spawn resets a chip's pose and activates it, and Despawn files it
 * under the symbol it carries. Settings must be in place before Start, which fills the stacks
 * once.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {

// Entries are appended, so a second call lengthens the list, and Create uses the first match for a
// symbol. Null drops the held settings object but leaves the list alone.
void ChipsPool::SetColorSettings(std::shared_ptr<const ChipColorSettings> settings) {
    m_colorSettings = std::move(settings);
    if (!m_colorSettings) return;
    for (const ChipColorData& data : m_colorSettings->ChipColors())
        m_settings.push_back({data.Id, data.ChipTemplate, m_initialSize});
}

void ChipsPool::Inject(Engine::DiContainer& container) {
    m_container = &container;
}

void ChipsPool::Start() {
    if (!m_prefilled) Prefill();
}

// The flag keeps Start from filling again after an early call, but a direct call does not test it
// and adds another round.
void ChipsPool::Prefill() {
    m_prefilled = true;
    for (std::size_t i = 0; i < m_settings.size(); ++i) {
        const ScaleSettings setting = m_settings[i];
        // For a sleeping tile Despawn destroys the new chip at once, so its idle count stays 0
        // whatever InitialSize says.
        for (unsigned n = 0; n < setting.InitialSize; ++n) Despawn(Create(setting.Id));
    }
}

Engine::Transform* ChipsPool::IdleParent() const {
    return m_parent ? m_parent.Get() : &GetTransform();
}

Engine::Ref<ChipView> ChipsPool::Create(Chip symbol) {
    const ScaleSettings* setting = nullptr;
    for (const ScaleSettings& candidate : m_settings) {
        if (candidate.Id == symbol) {
            setting = &candidate;
            break;
        }
    }
    if (!setting) {
        std::string message = "Failed to find a symbol with id=";
        throw Engine::InvalidOperationError(message.append(ChipText::ToUtf8(symbol)).append(" in spawning pool!"));
    }
    if (!setting->Template) {
        std::string message = "The spawning pool's setting for the symbol ";
        message.append(ChipText::ToUtf8(symbol));
        throw Engine::InvalidOperationError(message.append(" has no chip template."));
    }
    const Engine::GameObject& prefab = setting->Template->GetGameObject();
    Engine::GameObject& made = m_container ? m_container->InstantiatePrefab(prefab, IdleParent())
                                           : Engine::GameObject::Instantiate(prefab, IdleParent());
    made.SetActive(true);
    // The symbol has to be on the chip before it is handed out, since Despawn reads it back to
    // choose the stack.
    if (auto color = made.GetComponentInChildren<ChipColorState>(true)) color->SetValue(symbol);
    Engine::Ref<ChipView> chip = made.GetComponent<ChipView>();
    if (!chip) throw Engine::InvalidOperationError("The chip template has no ChipView on its root.");
    return chip;
}

Engine::Ref<ChipView> ChipsPool::Spawn(Chip symbol) {
    Engine::Ref<ChipView> chip;
    auto idle = m_pool.find(symbol);
    if (idle != m_pool.end()) {
        // A Ref to a destroyed object tests false, so the loop goes on until it finds a live chip
        // or empties the stack.
        while (!chip && !idle->second.empty()) {
            chip = idle->second.back(); // a chip destroyed while idle is skipped
            idle->second.pop_back();
        }
    }
    if (!chip) chip = Create(symbol);
    if (chip->m_chipHidingState) chip->m_chipHidingState->SetValue(false);
    if (chip->m_model) {
        // A hide or a flip may have left the model turned.
        chip->m_model->GetTransform().SetLocalScale({1, 1, 1});
        chip->m_model->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (chip->m_view) chip->m_view->GetTransform().SetLocalPosition({0, 0, 0});
    // Activated only after the reset, so the old pose is not shown. The chip still hangs under the
    // idle parent; placing it is up to the caller.
    chip->GetGameObject().SetActive(true);
    return chip;
}

void ChipsPool::Despawn(const Engine::Ref<ChipView>& chip) {
    if (!chip) return;
    // Read from the chip's current state, so a chip whose symbol was changed in play joins the
    // stack of its new symbol.
    const Chip symbol = chip->ChipColor();
    if (ChipConstants::IsSleepingTile(symbol)) {
        Engine::DestroyImmediate(Engine::Ref<Engine::GameObject>(chip->GetGameObject()));
        return;
    }
    Engine::Transform& transform = chip->GetTransform();
    transform.SetParent(IdleParent(), false);
    transform.SetLocalPosition({0, 0, 0});
    // Ends a turn still in progress, so it does not carry over into the chip's next use.
    if (chip->m_playOnRotateEffect) chip->m_playOnRotateEffect->Complete();
    chip->GetGameObject().SetActive(false);
    m_pool[symbol].push_back(chip);
}

// Counts stored references, including chips destroyed while idle that Spawn has not yet skipped.
// Using find avoids adding an empty stack for an unknown symbol.
std::size_t ChipsPool::IdleCount(Chip symbol) const {
    auto idle = m_pool.find(symbol);
    return idle == m_pool.end() ? 0 : idle->second.size();
}

} // namespace Client::Runtime
