/*
 * Sends a new layout as a POST through its service. Unlike the replace command, it looks up no
 * listed row by name first.
 */
#include "editor/GameServer/UploadLevelToGameServerCommand.h"

#include <utility>

namespace Client::LevelEditor {

Engine::Task<LevelLayoutResponse<UploadLevelResponse>> UploadLevelToGameServerCommand::Execute(UploadLevelRequest request) {
    return Service.Send<UploadLevelResponse>(LevelLayoutService::LevelLayoutsPath, Engine::HttpMethod::Post,
                                             std::move(request));
}

} // namespace Client::LevelEditor
