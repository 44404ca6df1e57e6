#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/GameServer/LoadLevelsByBankId.h"
#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/REST/LevelUploadExtensions.h"
#include "engine/Json/Json.h"
#include "engine/Scenes/GameObject.h"
#include "tests/editor/GameServer/LevelLayoutServiceRun.h"
#include "tools/fakes/harness/ClosedPort.h"

namespace Client::LevelEditor::Testing {
namespace {

using Fakes::FakeLevelLayoutService;
constexpr const char* Path = FakeLevelLayoutService::LayoutsPath;

Client::Runtime::LevelLayoutConfig SmallLayout(const std::string& id, int targetScore = 30) {
    Client::Runtime::LevelLayoutConfig layout;
    layout.Id = id;
    layout.ContentHash = std::nullopt;
    layout.Colors = {u'a', u'b'};
    layout.Field = Client::Runtime::FieldConfiguration({"pos:0.0;stack:ab", "pos:1.0"});
    layout.TargetScore = targetScore;
    return layout;
}

UploadLevelRequest Upload(const std::string& id, int bankId = 7) {
    UploadLevelRequest request;
    request.BankId = bankId;
    request.Name = id;
    request.Data = SmallLayout(id);
    request.ContentHash = LevelUploadExtensions::GetHashString(request.Data);
    return request;
}

struct LevelLayoutCommands : LevelLayoutServiceRun {
    Engine::GameObject& object = Engine::GameObject::Create("LevelLayouts");
    LoadLevelsByBankId& load = Command<LoadLevelsByBankId>();
    UploadLevelToGameServerCommand& upload = Command<UploadLevelToGameServerCommand>();
    PatchLevelOnGameServerCommand& patch = Command<PatchLevelOnGameServerCommand>();
    std::vector<LoadedLevelModel> remoteRows;

    LevelLayoutCommands() {
        patch.RemoteLevelViews = [this] { return remoteRows; };
    }

    template <typename T>
    T& Command() {
        T& command = object.AddComponent<T>();
        command.Service = Service();
        return command;
    }

    LevelLayoutResponse<LoadLevelsResponse> List(int bankId) {
        LoadLevelsRequest request;
        request.BankId = bankId;
        return Await(load.Execute(request));
    }
};

// The three requests as the service reads them: the GET's members as its query (texts
// unquoted), the POST's and PUT's as a JSON body with the service's keys, the caller's app id and
// token overwritten, no signature or authorisation header.
TEST_F(LevelLayoutCommands, SendWhatTheServiceReadsWithTheConfiguredAppIdAndToken) {
    LoadLevelsRequest listing;
    listing.BankId = 7;
    listing.AppId = "caller's app";
    listing.UserToken = "caller's token";
    const auto listed = Await(load.Execute(listing));
    ASSERT_TRUE(listed.IsSuccessful());
    const auto gets = fake.Http().Requests(Path);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].method, "GET");
    EXPECT_EQ(gets[0].query, std::string("app_id=") + AppId + "&user_token=" + Token + "&bank_id=7");
    EXPECT_EQ(gets[0].body, "");

    UploadLevelRequest created = Upload("level_1");
    created.AppId = "caller's app";
    created.UserToken = "caller's token";
    const auto answer = Await(upload.Execute(created));
    ASSERT_TRUE(answer.data.has_value());
    EXPECT_EQ(answer.data->Id, 1) << "ids start at 1";
    const auto posts = fake.Http().Requests(Path);
    ASSERT_EQ(posts.size(), 2u);
    const Fakes::RecordedRequest& post = posts[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.query, "");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");
    for (const char* header : {"Signature", "Authorization"}) EXPECT_FALSE(post.HasHeader(header)) << header;
    const Engine::Json body = Engine::Json::parse(post.body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "user_token", "position", "bank_id", "name", "content_hash", "data",
                                              "valid_for_use"}));
    EXPECT_EQ(body["app_id"], AppId);
    EXPECT_EQ(body["user_token"], Token);
    EXPECT_EQ(body["position"], 0);
    EXPECT_EQ(body["bank_id"], 7);
    EXPECT_EQ(body["name"], "level_1");
    EXPECT_EQ(body["content_hash"], LevelUploadExtensions::GetHashString(SmallLayout("level_1")));
    EXPECT_EQ(body["data"], Engine::Json(SmallLayout("level_1"))) << "the layout as the levels file writes it";
    EXPECT_EQ(body["valid_for_use"], true);

    const auto layout = fake.Find(1);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->appId, AppId);
    EXPECT_EQ(layout->bankId, 7);
}

// A bank lists its layouts in the service's order, each member read; an empty bank lists
// nothing; the answer's "_meta" is ignored.
TEST_F(LevelLayoutCommands, ListABanksLayoutsInOrderAndAnEmptyBankAsNothing) {
    fake.AddLayout(7, "level_2");
    fake.AddLayout(8, "elsewhere");
    fake.AddLayout(7, "level_1");
    const auto listed = List(7);
    ASSERT_TRUE(listed.data.has_value());
    ASSERT_EQ(listed.data->Levels.size(), 2u);
    EXPECT_EQ(listed.data->Levels[0].Id, 1);
    EXPECT_EQ(listed.data->Levels[0].Name, "level_2");
    EXPECT_EQ(listed.data->Levels[0].BankId, 7);
    EXPECT_TRUE(listed.data->Levels[0].ValidForUse);
    EXPECT_EQ(listed.data->Levels[1].Id, 3);
    EXPECT_EQ(listed.data->Levels[1].Name, "level_1");

    const auto empty = List(99);
    ASSERT_TRUE(empty.data.has_value());
    EXPECT_TRUE(empty.data->Levels.empty());
    EXPECT_FALSE(empty.errorData.has_value());
}

// The replace goes to the id of the last listed row of the request's name (ordinal), and the
// service then holds the new layout under that id.
TEST_F(LevelLayoutCommands, ReplaceTheLastListedLayoutOfThatName) {
    const int first = fake.AddLayout(7, "level_1");
    fake.AddLayout(7, "Level_1");
    const int last = fake.AddLayout(7, "level_1");
    remoteRows = List(7).data.value_or(LoadLevelsResponse{}).Levels;
    ASSERT_EQ(remoteRows.size(), 3u);
    fake.Http().ClearRequests();

    const auto answer = Await(patch.Execute(Upload("level_1")));
    ASSERT_TRUE(answer.data.has_value());
    EXPECT_EQ(answer.data->Id, last);
    const auto puts = fake.Http().Requests();
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].method, "PUT");
    EXPECT_EQ(puts[0].path, std::string(Path) + "/" + std::to_string(last));
    EXPECT_EQ(Engine::Json::parse(puts[0].body)["user_token"], Token);
    EXPECT_EQ(fake.Find(last)->data, Engine::Json(SmallLayout("level_1")));
    EXPECT_EQ(fake.Find(first)->data, Engine::Json::object()) << "the earlier row of that name is left alone";
}

// With no listed row of that name nothing is sent (a replace of id 0 would miss): the answer
// names the field, as the service's refusals do, and one Error line says why.
TEST_F(LevelLayoutCommands, ReplaceWithoutAListedRowOfThatNameSendsNothing) {
    for (const std::vector<LoadedLevelModel>& rows :
         {std::vector<LoadedLevelModel>{}, std::vector<LoadedLevelModel>{{4, "LEVEL_1", 0, true, 7}, {5, "level_10", 0, true, 7}}}) {
        remoteRows = rows;
        log->Clear();
        const auto answer = Await(patch.Execute(Upload("level_1")));
        EXPECT_EQ(answer.statusCode, Engine::StatusCode::Failed);
        EXPECT_EQ(answer.httpStatusCode, 0);
        EXPECT_FALSE(answer.data.has_value());
        ASSERT_TRUE(answer.errorData.has_value());
        EXPECT_EQ(answer.errorData->GetMetaErrors(), "\nname : \"no layout\"");
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    }
    patch.RemoteLevelViews = nullptr; // a panel never set: no rows
    EXPECT_TRUE(Await(patch.Execute(Upload("level_1"))).errorData.has_value());
    EXPECT_EQ(fake.Http().Requests().size(), 0u);
}

// What each kind of answer leaves in the response: data below 400 (a blank body read as
// "{}", no "id" as -1), the error record from 400 to 499, neither for 5xx, a body that is
// not JSON for the record, a cut answer or no connection.
TEST_F(LevelLayoutCommands, ReadEachKindOfAnswerAsTheClientDoes) {
    struct Case {
        const char* name;
        Fakes::Answer answer;
        bool data;
        int id;
        bool errorData;
        int httpStatusCode;
    };
    const Case cases[] = {
        {"created", Fakes::Answer::Reply(201, R"({"id": 12, "name": "level_1"})"), true, 12, false, 201},
        {"no id", Fakes::Answer::Reply(200, R"({"name": "level_1"})"), true, -1, false, 200},
        {"blank", Fakes::Answer::Reply(200, ""), true, -1, false, 200},
        {"refused", Fakes::Answer::Reply(422, R"({"_meta": {"errors": {"name": ["has already been taken"]}}})"), false, 0, true, 422},
        {"server error", Fakes::Answer::Reply(503, R"({"id": 3})"), false, 0, false, 503},
        {"not JSON", Fakes::Answer::Reply(200, "<html>busy</html>", "text/html"), false, 0, false, 200},
        {"wrong type", Fakes::Answer::Reply(200, R"({"id": "12"})"), false, 0, false, 200},
        {"cut", Fakes::Answer::DropMidReply(R"({"id": )", 40), false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Http().Script("POST", Path, c.answer);
        const auto answer = Await(upload.Execute(Upload("level_1")));
        EXPECT_EQ(answer.data.has_value(), c.data);
        if (answer.data) {
            EXPECT_EQ(answer.data->Id, c.id);
        }
        EXPECT_EQ(answer.errorData.has_value(), c.errorData);
        if (c.httpStatusCode != 0) {
            EXPECT_EQ(answer.httpStatusCode, c.httpStatusCode);
        }
    }
    const auto refused = [&] {
        fake.Http().Script("POST", Path, Fakes::Answer::Reply(422, R"({"_meta": {"errors": {"name": ["has already been taken"]}, "pages": 2, "count": 5}})"));
        return Await(upload.Execute(Upload("level_1")));
    }();
    ASSERT_TRUE(refused.errorData.has_value());
    EXPECT_EQ(refused.errorData->GetMetaErrors(), "\nname : \"has already been taken\"");
    EXPECT_EQ(refused.errorData->MetaData->PagesCount, 2);
    EXPECT_EQ(refused.errorData->MetaData->Count, 5);

    Fakes::ClosedPort closed;
    PointAt(closed.BaseUrl()); // read at the send, not when the command was set up
    const auto unreachable = Await(upload.Execute(Upload("level_1")));
    EXPECT_EQ(unreachable.statusCode, Engine::StatusCode::Failed);
    EXPECT_FALSE(unreachable.data.has_value());
    EXPECT_FALSE(unreachable.errorData.has_value());
}

// The service's own refusals reach the caller as error records: a token it does not accept,
// a create without name, data or hash, a replace of an id it does not hold.
TEST_F(LevelLayoutCommands, TheServicesRefusalsArriveAsErrorRecords) {
    upload.Service.UserToken = "another0token0of0thirty0two0char";
    const auto wrongToken = Await(upload.Execute(Upload("level_1")));
    ASSERT_TRUE(wrongToken.errorData.has_value());
    EXPECT_EQ(wrongToken.errorData->GetMetaErrors(), "\nuser_token : \"is invalid\"");

    upload.Service.UserToken = Token;
    UploadLevelRequest nameless = Upload("");
    nameless.ContentHash.clear();
    const auto blank = Await(upload.Execute(nameless));
    ASSERT_TRUE(blank.errorData.has_value());
    EXPECT_EQ(blank.httpStatusCode, 422);
    EXPECT_EQ(blank.errorData->GetMetaErrors(), "\nname : \"can't be blank\"\ncontent_hash : \"can't be blank\"");

    remoteRows = {{41, "level_1", 0, true, 7}};
    const auto unknown = Await(patch.Execute(Upload("level_1")));
    EXPECT_EQ(unknown.httpStatusCode, 404);
    ASSERT_TRUE(unknown.errorData.has_value());
    EXPECT_EQ(unknown.errorData->GetMetaErrors(), "\nid : \"not found\"");
}

// Without a user token (none configured at start) nothing is sent: the answer is that of
// no connection, with one Error line naming the setting.
TEST_F(LevelLayoutCommands, WithoutATokenNothingIsSentAndOneLineSaysWhy) {
    for (const std::optional<std::string>& token : {std::optional<std::string>(), std::optional<std::string>("")}) {
        log->Clear();
        upload.Service.UserToken = token;
        const auto answer = Await(upload.Execute(Upload("level_1")));
        EXPECT_EQ(answer.statusCode, Engine::StatusCode::Failed);
        EXPECT_EQ(answer.httpStatusCode, 0);
        EXPECT_FALSE(answer.data.has_value());
        EXPECT_FALSE(answer.errorData.has_value());
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log->Contains(LevelLayoutService::UserTokenVariable));
    }
    EXPECT_EQ(fake.Http().Requests().size(), 0u);
}

// No log line of a whole exchange (requests, answers, a refusal, an unreadable answer) holds
// the token, at the most verbose level.
TEST_F(LevelLayoutCommands, TheTokenIsInNoLogLine) {
    fake.AddLayout(7, "level_1");
    remoteRows = List(7).data.value_or(LoadLevelsResponse{}).Levels;
    Await(upload.Execute(Upload("level_2")));
    Await(patch.Execute(Upload("level_1")));
    fake.Http().Script("POST", Path, Fakes::Answer::Reply(200, "not json"));
    Await(upload.Execute(Upload("level_3")));
    fake.Http().Script("POST", Path, Fakes::Answer::Reply(422, std::string(R"({"user_token": ")") + Token + R"("})"));
    Await(upload.Execute(Upload("level_4")));
    ASSERT_EQ(fake.Http().Requests().size(), 5u);
    ASSERT_FALSE(log->Entries().empty());
    for (const auto& entry : log->Entries()) EXPECT_EQ(entry.message.find(Token), std::string::npos) << entry.message;
}

} // namespace
} // namespace Client::LevelEditor::Testing
