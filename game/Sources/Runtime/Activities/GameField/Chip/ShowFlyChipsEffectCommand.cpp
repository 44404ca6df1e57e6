/*
 * Prepares one flying chip image and starts its effect last, once position, sprite, colour and
 * bend are set. Scene references that are null are skipped, but a symbol without colour data is an
 * error.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowFlyChipsEffectCommand.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {

void ShowFlyChipsEffectCommand::Execute(Engine::Vector3 from, Chip symbol) {
    if (!IsGameFieldActivity(m_currentActivityState)) return;
    if (m_fromTransform) m_fromTransform->SetPosition(from);
    // Null settings count as a missing entry. The from-transform has already moved when the throw
    // comes; the image, glow and path have not changed.
    const ChipColorData* data = m_chipColorSettings ? m_chipColorSettings->Find(symbol) : nullptr;
    if (!data) {
        std::string message = "The chip colour settings have no entry for the symbol ";
        throw Engine::InvalidOperationError(message.append(ChipText::ToUtf8(symbol)).append("."));
    }
    if (m_image) m_image->SetSprite(data->Sprite);
    if (m_glow) m_glow->SetColor(data->Color());
    // A draw of 0 gives -1 and any other gives 1, so the offset is never zero.
    if (m_moveEffect) m_moveEffect->SetPathXOffset(Engine::Random::Range(0, 2) == 0 ? -1 : 1);
    if (m_flyEffect) m_flyEffect->Play();
}

void ShowFlyChipsEffectCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_flyEffect);
    map.Remap(m_fromTransform);
    map.Remap(m_image);
    map.Remap(m_glow);
    map.Remap(m_moveEffect);
}

} // namespace Client::Runtime
