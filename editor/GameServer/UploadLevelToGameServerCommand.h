#pragma once

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/UploadLevelRequest.h"
#include "editor/REST/UploadLevelResponse.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Creates a layout: POST "api/internal/zorvik/level_layouts" with the request as the JSON
// body. The task may outlive the command.
class UploadLevelToGameServerCommand final
    : public Commands::Engine::ComponentCommand<UploadLevelRequest, Engine::Task<LevelLayoutResponse<UploadLevelResponse>>> {
public:
    LevelLayoutService Service;

    Engine::Task<LevelLayoutResponse<UploadLevelResponse>> Execute(UploadLevelRequest request) override;
};

} // namespace Client::LevelEditor
