/*
 * Checks, without scene or network, how an answer becomes a row's status line and colour, and how
 * a stored level becomes the layout to upload. Answer and Refused build the responses by hand,
 * from a bare code up to field errors, and a table runs each through LevelLayoutStatus::Of. The
 * second test passes a partly filled level through PrepareLevelLayoutConfig and looks at both the
 * layout and its JSON, since an unset value must be missing from each.
 */
#include "editor/LevelLayouts/LevelLayoutStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "engine/Json/Json.h"

namespace Client::LevelEditor {
namespace {

using Response = LevelLayoutResponse<UploadLevelResponse>;
using Fields = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Without data the response is marked Failed, whatever the code; with data the status code keeps
// its default. Code 0 is used for an answer that never came.
Response Answer(int code, std::optional<UploadLevelResponse> data = std::nullopt) {
    Response response;
    response.httpStatusCode = code;
    response.data = data;
    if (!data) response.statusCode = Engine::StatusCode::Failed;
    return response;
}

// Builds the error record only as deep as asked: with meta false it stops before the metadata and
// ignores fields, and with fields unset the metadata has no errors. An empty Fields is different
// again: errors are present but hold nothing.
Response Refused(int code, std::optional<Fields> fields, bool meta = true) {
    Response response = Answer(code);
    response.errorData = LevelEditorErrorResponse{};
    if (!meta) return response;
    response.errorData->MetaData = LevelEditorResponseMetaData{};
    if (fields) {
        response.errorData->MetaData->Errors = LevelEditorFieldErrors{};
        for (auto& [field, messages] : *fields) response.errorData->MetaData->Errors->Add(field, messages);
    }
    return response;
}

TEST(LevelLayoutStatus, TellsEachAnswerOnOneLine) {
    // Each line break becomes one blank, with CR LF counting as one, and a blank follows every
    // item. So "five\n\nsix" reads "five  six ", with two blanks inside and one at the end. The
    // no-layout message turns into the full sentence only with code 0; under 422 the same message
    // is shown as an ordinary field error.
    const struct {
        const char* name;
        Response answer;
        std::string text;
        bool failed;
    } cases[] = {
        {"created", Answer(201, UploadLevelResponse{4}), "Uploaded", false},
        {"answered without an id", Answer(200, UploadLevelResponse{}), "Uploaded", false},
        {"refused fields in the service's order, every item followed by a blank",
         Refused(422, Fields{{"name", {"has already been taken", "is too long"}}, {"data", {"is invalid"}}}),
         "name has already been taken is too long data is invalid ", true},
        {"line breaks inside the items",
         Refused(422, Fields{{"da\nta", {"one\r\ntwo", "three\rfour", "five\n\nsix"}}}),
         "da ta one two three four five  six ", true},
        {"a field without messages", Refused(422, Fields{{"bank_id", {}}}), "bank_id ", true},
        {"an error record without \"_meta\"", Refused(422, std::nullopt, false), "Refused (HTTP 422)", true},
        {"meta without \"errors\"", Refused(404, std::nullopt), "Refused (HTTP 404)", true},
        {"empty \"errors\"", Refused(422, Fields{}), "Refused (HTTP 422)", true},
        {"a server failure", Answer(500), "Request failed (HTTP 500)", true},
        {"no connection", Answer(0), "Request failed (no connection)", true},
        {"a replace held back for want of a listed name",
         Refused(0, Fields{{"name", {PatchLevelOnGameServerCommand::NoLayoutMessage}}}),
         "No layout named 'level_7' in the listed bank", true},
        {"the service's own \"no layout\" on a field \"name\"",
         Refused(422, Fields{{"name", {PatchLevelOnGameServerCommand::NoLayoutMessage}}}), "name no layout ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the text for a success, the third the level name put into the
        // no-layout sentence.
        const LevelLayoutStatus status = LevelLayoutStatus::Of(c.answer, "Uploaded", "level_7");
        EXPECT_EQ(status.Text, c.text);
        EXPECT_EQ(status.Failed, c.failed);
        const Engine::Color colour = status.Colour();
        // Written as plain red and white instead of the LevelLayoutStatus constants, so a change
        // to those constants is noticed.
        const Engine::Color expected = c.failed ? Engine::Color{1, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
        EXPECT_TRUE(colour.r == expected.r && colour.g == expected.g && colour.b == expected.b && colour.a == expected.a);
    }
}

// The overrides travel as the level stores them: an unset one stays out of the layout, even
// where the game would use a value in its place.
TEST(PrepareLevelLayoutConfig, CopiesTheLevelAsStoredWithoutHashOrBank) {
    Runtime::LevelLayoutConfig stored;
    stored.Id = "level_5";
    // The hash and the bank are given values here so that their absence from the result shows they
    // were dropped, not merely never set.
    stored.ContentHash = "abcdef12";
    stored.BankId = 9;
    stored.Colors = {u'a', u'b'};
    stored.TargetScore = 300;
    stored.TargetEggs = 2;
    stored.InvisibleHand = "easy";
    stored.PredefinedHandBRC = Runtime::LevelConfiguration::PredefinedHands{{1, {"ab", "cd"}}};
    stored.ScaleBRC = 1.5f;
    // False is a stored value, not an unset one, and must come through as false.
    stored.IsHard = false;
    const Runtime::LevelConfiguration level = stored.ToLevelConfiguration();

    const Runtime::LevelLayoutConfig layout = PrepareLevelLayoutConfig(level);
    EXPECT_EQ(layout.Id, "level_5");
    EXPECT_EQ(layout.ContentHash, std::nullopt);
    EXPECT_EQ(layout.BankId, 0);
    EXPECT_EQ(layout.Colors, stored.Colors);
    EXPECT_EQ(layout.TargetScore, 300);
    EXPECT_EQ(layout.TargetEggs, 2);
    EXPECT_EQ(layout.InvisibleHand, "easy");
    EXPECT_EQ(layout.PredefinedHandBRC, stored.PredefinedHandBRC);
    EXPECT_EQ(layout.ScaleBRC, 1.5f);
    EXPECT_EQ(layout.IsHard, false);
    // A braced list in a range-for needs a single element type, which these four optionals share.
    for (const auto& unset : {layout.MaxBlockSize, layout.CurrencyReward, layout.PlayOnCost, layout.TrophyCount})
        EXPECT_FALSE(unset.has_value());
    EXPECT_FALSE(layout.GameBoardRotation.has_value());
    EXPECT_FALSE(layout.CurrencyRewardMultiplier.has_value());

    Engine::Json json;
    Runtime::to_json(json, layout);
    for (const char* key : {"MaxBlockSize", "CurrencyReward", "PlayOnCost", "TrophyCount", "GameBoardRotation"})
        EXPECT_FALSE(json.contains(key)) << key;
    // 1.5 is exact in both float and double, so the comparison needs no tolerance. A fraction such
    // as 0.1 would differ after widening.
    EXPECT_EQ(json["ScaleBRC"], 1.5);
    // A missing key would read as null, which is not equal to false, so this also proves that the
    // key was written.
    EXPECT_EQ(json["IsHard"], false);
}

} // namespace
} // namespace Client::LevelEditor
