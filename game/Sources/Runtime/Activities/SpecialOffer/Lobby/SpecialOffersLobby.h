#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadSpecialOffersBehaviorTree.h"

namespace Client::Runtime::SpecialOffersLobby {

inline constexpr const char* ObjectName = "SpecialOffers";
inline constexpr const char* IconsParentName = "SpecialOfferIcons";

// The lobby's lasting offers on `host`: LoadSpecialOffersBehaviorTree with its two commands
// (icons under `iconsParent`, the processors' loading panel `loadingPanel`), a yield
// instruction and a start runner, so the offers load once per lobby load. The services are
// injected.
LoadSpecialOffersBehaviorTree& Add(Engine::GameObject& host, Engine::Transform& iconsParent, Engine::Ref<Engine::GameObject> loadingPanel);

// The lobby's part: the icons' column "SpecialOfferIcons" (a SpecialOfferIconsStack) on the
// right edge of `canvas` between the race and the wheel buttons, and Add on "SpecialOffers".
LoadSpecialOffersBehaviorTree& Build(Engine::SceneBuildContext& context, Engine::Transform& canvas,
                                     Engine::Ref<Engine::GameObject> loadingPanel);

} // namespace Client::Runtime::SpecialOffersLobby
