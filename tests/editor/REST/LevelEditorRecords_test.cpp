#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/REST/LevelEditorErrorResponse.h"
#include "editor/REST/LoadLevelsRequest.h"
#include "editor/REST/LoadLevelsResponse.h"
#include "editor/REST/UploadLevelResponse.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"

namespace Client::LevelEditor {
namespace {

LevelEditorErrorResponse ReadError(const char* text) { return Engine::Json::parse(text).get<LevelEditorErrorResponse>(); }

// The error text: per field in the service's order a line break, the name and " :", then each
// message quoted after a blank; none without "_meta", without "errors" or with none in it.
TEST(LevelEditorErrorResponse, GetMetaErrorsJoinsEachFieldsMessagesInTheServicesOrder) {
    struct Case {
        const char* body;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {R"({"_meta": {"errors": {"name": ["has already been taken"]}}})", "\nname : \"has already been taken\""},
        {R"({"_meta": {"errors": {"position": ["a", "b"], "data": ["c"], "name": []}}})",
         "\nposition : \"a\" \"b\"\ndata : \"c\"\nname :"},
        {R"({"_meta": {"errors": {}, "pages": 1, "count": 0}})", std::nullopt},
        {R"({"_meta": {"pages": 3}})", std::nullopt},
        {R"({"_meta": null})", std::nullopt},
        {R"({"error": "refused"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError(c.body).GetMetaErrors(), c.text) << c.body;
}

// Absent members keep their defaults: no errors, pages -1, count 0; an upload answer
// without "id" is -1; a bank answer without "data" lists nothing.
TEST(LevelEditorRecords, AbsentMembersKeepTheirDefaults) {
    const LevelEditorErrorResponse meta = ReadError(R"({"_meta": {}})");
    ASSERT_TRUE(meta.MetaData.has_value());
    EXPECT_FALSE(meta.MetaData->Errors.has_value());
    EXPECT_EQ(meta.MetaData->PagesCount, -1);
    EXPECT_EQ(meta.MetaData->Count, 0);
    EXPECT_FALSE(ReadError("{}").MetaData.has_value());
    EXPECT_EQ(Engine::Json::parse("{}").get<UploadLevelResponse>().Id, -1);
    EXPECT_TRUE(Engine::Json::parse(R"({"_meta": {"count": 0}})").get<LoadLevelsResponse>().Levels.empty());
}

// As the client reads answers (strictly), an errors map of the wrong shape refuses the whole
// answer rather than reading as "no errors".
TEST(LevelEditorRecords, AStrictReadRefusesAnErrorsMapOfTheWrongShape) {
    for (const char* body : {R"({"_meta": {"errors": ["name"]}})", R"({"_meta": {"errors": {"name": "taken"}}})",
                             R"({"_meta": {"errors": {"name": [1]}}})", R"({"_meta": "x"})"}) {
        const Engine::StrictJsonReading strict;
        EXPECT_THROW((void)Engine::Json::parse(body).get<LevelEditorErrorResponse>(), Engine::FormatError) << body;
    }
}

// The list request's members, in the order the query carries them.
TEST(LevelEditorRecords, TheListRequestWritesItsThreeMembers) {
    LoadLevelsRequest request;
    request.AppId = "app";
    request.UserToken = "tok";
    request.BankId = 5;
    EXPECT_EQ(Engine::DumpJson(Engine::Json(request)), R"({"app_id":"app","user_token":"tok","bank_id":5})");
}

} // namespace
} // namespace Client::LevelEditor
