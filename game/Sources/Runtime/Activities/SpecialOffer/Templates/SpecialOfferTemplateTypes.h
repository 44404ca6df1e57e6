#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The lasting offers' components that the offer icon's and the offer popup's data-only
// templates may name (no fields; their references and button presses come from the root's
// "TemplateLinks", with the members and methods listed in SpecialOfferTemplateTypes.cpp), with
// the common parts of TemplateTypes::RegisterCommon.
namespace Client::Runtime::SpecialOfferTemplateTypes {

// Registers them with `registry` (the default one when null); a type already there is kept.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace Client::Runtime::SpecialOfferTemplateTypes
