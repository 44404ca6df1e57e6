#pragma once

#include <memory>

#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"

// The lobby's feature order on "LobbyFeaturesAppearance": the tree with the tutorials, the
// new-avatar check, the three lobby offer trees (with their attribute and offer commands) and
// the run instructions of the race and win-streak openers; handed to the entry as its last step.
namespace Client::Runtime::FeaturesAppearanceScenePart {

inline constexpr const char* ObjectName = "LobbyFeaturesAppearance";

std::shared_ptr<ILobbyFeaturesAppearanceBehaviorTree> Build(Engine::SceneBuildContext& context, const LobbyFeatureTutorials::Parts& tutorials,
                                                            Engine::Ref<NewAvatarCheckBehaviorTree> newAvatarCheck,
                                                            Engine::Ref<Engine::GameObject> inputBlocker);

} // namespace Client::Runtime::FeaturesAppearanceScenePart
