#pragma once

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/LoadLevelsRequest.h"
#include "editor/REST/LoadLevelsResponse.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Lists a bank's layouts: GET "api/internal/zorvik/level_layouts" with app_id, user_token and
// bank_id as the query. The task may outlive the command.
class LoadLevelsByBankId final
    : public Commands::Engine::ComponentCommand<LoadLevelsRequest, Engine::Task<LevelLayoutResponse<LoadLevelsResponse>>> {
public:
    LevelLayoutService Service;

    Engine::Task<LevelLayoutResponse<LoadLevelsResponse>> Execute(LoadLevelsRequest request) override;
};

} // namespace Client::LevelEditor
