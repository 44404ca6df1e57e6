/*
 * A single Play node over m_hidePanelEffect; a caller that needs the effect's end must wait
 * itself.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/HideLobbyNavigationUiBehaviorTree.h"

#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr HideLobbyNavigationUiBehaviorTree::Build() { return LobbyNodes::Play(m_hidePanelEffect); }

} // namespace Client::Runtime
