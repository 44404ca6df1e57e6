#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The piggy bank's components that the icon's and the popup's data-only templates may name
// (no fields; their references and button presses come from the root's "TemplateLinks", with
// the members and methods listed in PiggyBankTemplateTypes.cpp), with the common parts of
// TemplateTypes::RegisterCommon.
namespace Client::Runtime::PiggyBankTemplateTypes {

// Registers them with `registry` (the default one when null); a type already there is kept.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace Client::Runtime::PiggyBankTemplateTypes
