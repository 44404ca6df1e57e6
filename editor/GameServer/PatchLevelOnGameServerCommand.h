#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/LoadedLevelModel.h"
#include "editor/REST/UploadLevelRequest.h"
#include "editor/REST/UploadLevelResponse.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Replaces a layout: PUT "api/internal/zorvik/level_layouts/<id>" with the request as the JSON
// body, where <id> is that of the last remote row whose name equals the request's Name
// (ordinal). With no such row (or no rows) nothing is sent: the task ends at once, Failed,
// code 0, its error record naming the field "name" with the message NoLayoutMessage, after
// one Error line. The task may outlive the command.
class PatchLevelOnGameServerCommand final
    : public Commands::Engine::ComponentCommand<UploadLevelRequest, Engine::Task<LevelLayoutResponse<UploadLevelResponse>>> {
public:
    static constexpr const char* NoLayoutMessage = "no layout";

    LevelLayoutService Service;
    // The level-layout panel's remote rows, as last listed for the bank, in list order.
    std::function<std::vector<LoadedLevelModel>()> RemoteLevelViews;

    Engine::Task<LevelLayoutResponse<UploadLevelResponse>> Execute(UploadLevelRequest request) override;

    // The id of the last row named `name`; none when no row is.
    static std::optional<int> FindLayoutId(const std::vector<LoadedLevelModel>& rows, std::string_view name);
};

} // namespace Client::LevelEditor
