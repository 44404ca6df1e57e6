/*
 * Writes a layout as JSON text and derives its short content hash from that same text, so whatever
 * changes the text feeds the hash.
 */
#include "editor/REST/LevelUploadExtensions.h"

#include "engine/Crypto/Crypto.h"
#include "engine/Json/Json.h"

namespace Client::LevelEditor::LevelUploadExtensions {

std::string CompactText(const Client::Runtime::LevelLayoutConfig& layout) {
    const Engine::Json json = layout;
    return Engine::DumpJson(json);
}

std::string GetHashString(const Client::Runtime::LevelLayoutConfig& layout) {
    // SHA-256 gives 64 hex digits and 8 are kept, which is 32 bits: two different layouts can
    // share a hash.
    return Engine::Crypto::ToHex(Engine::Crypto::Sha256(CompactText(layout))).substr(0, MaxLength);
}

} // namespace Client::LevelEditor::LevelUploadExtensions
