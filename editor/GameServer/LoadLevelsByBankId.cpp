/*
 * Sends the bank query as a GET through its service, which fills in app id and token.
 */
#include "editor/GameServer/LoadLevelsByBankId.h"

#include <utility>

namespace Client::LevelEditor {

Engine::Task<LevelLayoutResponse<LoadLevelsResponse>> LoadLevelsByBankId::Execute(LoadLevelsRequest request) {
    return Service.Send<LoadLevelsResponse>(LevelLayoutService::LevelLayoutsPath, Engine::HttpMethod::Get, std::move(request));
}

} // namespace Client::LevelEditor
