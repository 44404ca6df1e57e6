/*
 * Turns a level name into a layout id and replaces that layout with a PUT. The rows are fetched
 * through the callback at each Execute, so the match depends on the panel's list at that moment;
 * an unset callback counts as an empty list.
 */
#include "editor/GameServer/PatchLevelOnGameServerCommand.h"

#include <string>
#include <utility>

#include "engine/Core/Log.h"

namespace Client::LevelEditor {

std::optional<int> PatchLevelOnGameServerCommand::FindLayoutId(const std::vector<LoadedLevelModel>& rows,
                                                               std::string_view name) {
    std::optional<int> id;
    // There is no early exit, so a later row wins: rows 3 and 7 with the same name give 7.
    for (const LoadedLevelModel& row : rows)
        if (row.Name == name) id = row.Id;
    return id;
}

Engine::Task<LevelLayoutResponse<UploadLevelResponse>> PatchLevelOnGameServerCommand::Execute(UploadLevelRequest request) {
    const std::vector<LoadedLevelModel> rows = RemoteLevelViews ? RemoteLevelViews() : std::vector<LoadedLevelModel>{};
    const std::optional<int> id = FindLayoutId(rows, request.Name);
    if (!id) {
        // A replace of layout 0 would hit no layout the editor listed.
        Engine::Log::Error("Level layouts: no listed layout is named '{}'; nothing is replaced", request.Name);
        LevelEditorErrorResponse error;
        // Each nested record is created before it is dereferenced, the outer one first.
        error.MetaData.emplace();
        error.MetaData->Errors.emplace();
        error.MetaData->Errors->Add("name", {NoLayoutMessage});
        return LevelLayoutService::Unsent<UploadLevelResponse>(std::move(error));
    }
    return Service.Send<UploadLevelResponse>(std::string(LevelLayoutService::LevelLayoutsPath) + "/" + std::to_string(*id),
                                             Engine::HttpMethod::Put, std::move(request));
}

} // namespace Client::LevelEditor
