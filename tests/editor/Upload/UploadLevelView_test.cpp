/*
 * Tests the upload of the edited level at two depths: the bank-id reader and the answer text as
 * plain calls, then the whole way from the pressed button to the text on the panel. UploadDialog
 * starts a fake service, points the shared config at it and gives the upload command that config
 * and a user token. A test types a level and a bank id, presses Upload and lets frames and web
 * polls alternate until the answer is drawn. The requests recorded by the fake show what was sent,
 * or that nothing was.
 */
#include "editor/Upload/UploadLevelView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Upload/EditorLevelLayout.h"
#include "editor/Upload/UploadLevelPanel.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Json/Json.h"
#include "engine/Net/WebClient.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/editor/GameServer/LevelLayoutServiceRun.h"
#include "tests/editor/LevelDialogsRun.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

namespace Client::LevelEditor {
namespace {

using namespace std::chrono_literals;
using Response = LevelLayoutResponse<UploadLevelResponse>;

// Blanks around the number are dropped and one sign may lead; what remains must be digits that fit
// an int. Anything else gives nullopt instead of a partial number: "1.5" is not read as 1, and
// 2147483648, one above the highest int, does not wrap. The lowest int is written as a subtraction
// because the literal 2147483648 does not fit an int.
TEST(UploadLevelView, ReadsTheBankIdAsADecimalWholeNumber) {
    const struct {
        const char* text;
        std::optional<int> bankId;
    } cases[] = {
        {"7", 7},          {" 12 ", 12},       {"\t-3\n", -3},    {"+4", 4},         {"0", 0},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {"  ", std::nullopt}, {"x", std::nullopt}, {"1.5", std::nullopt},
        {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"--1", std::nullopt}, {"0x10", std::nullopt},
        {"2147483648", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(UploadLevelView::ReadBankId(c.text), c.bankId) << "'" << c.text << "'";
}

// Data in the response makes it a success, even when the data has no id. Without data the text
// gives the field errors if there are any, else the HTTP code, and a code of 0 reads as no
// connection.
TEST(UploadLevelView, TellsEachAnswer) {
    // The errors argument has three states: nullopt gives no error data at all, an empty name
    // gives error data without field errors, and any other name gives that field one message.
    const auto answer = [](int code, std::optional<UploadLevelResponse> data, std::optional<std::string> errors) {
        Response response;
        response.httpStatusCode = code;
        response.data = data;
        if (errors) {
            response.errorData = LevelEditorErrorResponse{};
            response.errorData->MetaData = LevelEditorResponseMetaData{};
            // With the field errors left unset there is nothing to list, so the text has to fall
            // back to the code, as in HTTP 422.
            if (!errors->empty()) {
                response.errorData->MetaData->Errors = LevelEditorFieldErrors{};
                response.errorData->MetaData->Errors->Add(*errors, {"is invalid"});
            }
        }
        return response;
    };
    const struct {
        const char* name;
        Response response;
        std::string text;
    } cases[] = {
        {"created", answer(201, UploadLevelResponse{5}, std::nullopt), "Level 'lv' upload successfully!"},
        {"answered without an id", answer(200, UploadLevelResponse{}, std::nullopt), "Level 'lv' upload successfully!"},
        {"refused", answer(422, std::nullopt, "name"), "Level 'lv' upload failed: \nname : \"is invalid\""},
        {"refused without errors", answer(422, std::nullopt, ""), "Level 'lv' upload failed: HTTP 422"},
        {"a server error", answer(503, std::nullopt, std::nullopt), "Level 'lv' upload failed: HTTP 503"},
        {"no connection", answer(0, std::nullopt, std::nullopt), "Level 'lv' upload failed: no connection"},
    };
    for (const auto& c : cases) EXPECT_EQ(UploadLevelView::AnswerText("lv", c.response), c.text) << c.name;
}

// The scene's upload pointed at the fake service on 127.0.0.1, used through the player's eye.
// The fake base comes first: it outlives the runtime, so no stop waits out a kept-alive connection.
struct UploadDialog : Testing::LevelLayoutServiceFake, Testing::LevelDialogsRun {
    static constexpr const char* AppId = "3f2c1a9e-5b7d-4c11-9a2e-0d6b8e4f7a21";
    static constexpr const char* Uploaded = "Level 'level_up' upload successfully!";

    // The fake is started before its address is read. The view may be missing from the scene, and
    // a constructor can't use the ASSERT macros, so the token is set only when the command exists
    // and the tests begin by asserting the view.
    UploadDialog() {
        fake.Start();
        config->appId = AppId;
        PointAt(fake.BaseUrl());
        upload = runtime.Scenes().FindObjectOfType<UploadLevelView>();
        if (upload && upload->m_uploadCommand) UseToken(Token);
    }

    // May be called again in the middle of a test: the closed-port case moves the address away and
    // the next case moves it back.
    void PointAt(const std::string& url) { config->SetServerUrl(runtime.Settings(), url); }
    // Needs the view and its command. The command gets the same config object that PointAt
    // changes, so a later change of address reaches it; nullopt stands for a user without a token.
    void UseToken(std::optional<std::string> token) {
        upload->m_uploadCommand->Service.Config = config;
        upload->m_uploadCommand->Service.UserToken = std::move(token);
    }

    // Frames and web polls until `done` (at most 10 s of real time).
    bool Until(const std::function<bool()>& done) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + 10s;
        // The condition is tested before the clock, so one that already holds costs no frame. It
        // is tested once more on return, so one met by the last step still counts.
        while (!done() && std::chrono::steady_clock::now() < end) {
            // The service answers in real time over a socket, so stepping the frame clock alone
            // would not bring the answer in.
            web.Wait(2ms);
            driver.Step(1, 2ms);
        }
        return done();
    }
    // For tests in which nothing should happen and so no condition can be waited for. A count of
    // 20 steps the frame clock by 40 ms.
    void Frames(int count) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        for (int i = 0; i < count; ++i) {
            web.Wait(2ms);
            driver.Step(1, 2ms);
        }
    }
    // Upload pressed where drawn, then frames until `text` is drawn.
    ::testing::AssertionResult UploadShows(const std::string& text) {
        // A press that fails is returned as it is, so the failure speaks of the button and not of
        // a text that never came.
        if (::testing::AssertionResult pressed = Press(UploadLevelPanel::UploadCaption); !pressed) return pressed;
        if (Until([&] { return bool(eye.Shows(text)); })) return ::testing::AssertionSuccess();
        // Reached after the time limit: the final look at the screen supplies the failure message.
        return eye.Shows(text);
    }
    // Counts the layouts path alone. Tests that expect no traffic whatever ask the fake for the
    // requests of all paths.
    std::vector<Fakes::RecordedRequest> Posts() { return fake.Http().Requests(Fakes::FakeLevelLayoutService::LayoutsPath); }

    std::shared_ptr<SolVendar::GameServer::GameServerConfig> config =
        std::make_shared<SolVendar::GameServer::GameServerConfig>();
    // Null when the scene has no upload view.
    Engine::Ref<UploadLevelView> upload;
};

TEST_F(UploadDialog, SendsTheBoardAsOneLayoutAndTellsItWasUploaded) {
    ASSERT_TRUE(upload);
    ASSERT_TRUE(TypeLevel("level_up"));
    ASSERT_TRUE(Type("Hands (JSON)", R"({"1": ["ab", "cd"]})"));
    ASSERT_TRUE(Level().PredefinedHand.has_value());
    // The blanks must be gone from the request, where the bank id is the number 7.
    ASSERT_TRUE(Type(UploadLevelPanel::BankIdLabel, " 7 "));
    // Built from the same view and board before the press, so the body can be compared with the
    // builder's own result instead of a copied text.
    const EditorLevelLayoutResult expected = BuildEditorLevelLayout(Level(), Board());
    ASSERT_TRUE(expected.Layout);

    ASSERT_TRUE(UploadShows(Uploaded));
    EXPECT_TRUE(HoldsDialog(Uploaded));
    EXPECT_TRUE(CloseWith("OK", Uploaded));

    const std::vector<Fakes::RecordedRequest> posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    const Engine::Json body = Engine::Json::parse(posts[0].body);
    EXPECT_EQ(body["name"], "level_up");
    EXPECT_EQ(body["bank_id"], 7);
    EXPECT_EQ(body["position"], 0);
    EXPECT_EQ(body["valid_for_use"], true);
    EXPECT_EQ(body["app_id"], AppId);
    Engine::Json layout;
    Runtime::to_json(layout, *expected.Layout);
    EXPECT_EQ(body["data"], layout);
    EXPECT_EQ(body["data"]["Field"]["CellsString"], Engine::Json::array({"pos:0.0;stack:ab"}));
    EXPECT_TRUE(!body["data"].contains("PredefinedHandBRC") || body["data"]["PredefinedHandBRC"].is_null())
        << "the hands setting is not uploaded";
    // The expected hash is the first 8 hex digits of the SHA-256 of the data's text. It is taken
    // from the parsed body, so it matches only if parsing and dumping again give the text that the
    // sender hashed.
    const std::string hash = Engine::Crypto::ToHex(Engine::Crypto::Sha256(body["data"].dump())).substr(0, 8);
    EXPECT_EQ(body["content_hash"], hash) << "the hash is of the data sent";
    ASSERT_EQ(fake.Bank(7).size(), 1u);
    EXPECT_EQ(fake.Bank(7)[0].name, "level_up");
}

TEST_F(UploadDialog, ABankIdThatIsNoWholeNumberSendsNothingAndShowsNothing) {
    ASSERT_TRUE(upload);
    ASSERT_TRUE(TypeLevel("level_up"));
    for (const char* bankId : {"x", "", "1.5"}) {
        SCOPED_TRACE(bankId);
        ASSERT_TRUE(Type(UploadLevelPanel::BankIdLabel, bankId));
        ASSERT_TRUE(Press(UploadLevelPanel::UploadCaption));
        // Gives a request sent by mistake time to reach the fake; checked at once, the empty list
        // would prove little.
        Frames(20);
        EXPECT_TRUE(fake.Http().Requests().empty());
        EXPECT_TRUE(CellInputHandler::AllowRaycast());
        EXPECT_FALSE(eye.Shows("OK"));
    }
}

// Every answer that carries no data names why on the panel, which holds the board until OK.
TEST_F(UploadDialog, AnAnswerWithoutDataTellsWhyUntilOk) {
    ASSERT_TRUE(upload);
    // Made before the cases and kept until the end of the test, so its address stays reserved
    // while the upload is pointed at it.
    Fakes::ClosedPort closed;
    const std::string failed = "Level 'level_up' upload failed: ";
    const struct {
        const char* name;
        // Runs after the normal address and token are set, and spoils one thing.
        std::function<void()> arrange;
        std::string reason;
        // Tells whether the request reaches the fake. Without a token, or with the address of the
        // closed port, the fake sees none, though the panel shows a failure in both cases.
        bool sent;
    } cases[] = {
        {"a refusal",
         [&] {
             fake.Http().Script("POST", Fakes::FakeLevelLayoutService::LayoutsPath,
                                Fakes::Answer::Reply(422, R"({"_meta": {"errors": {"name": ["has already been taken"]}}})"));
         },
         "\nname : \"has already been taken\"", true},
        {"a wrong token", [&] { UseToken("0therT0ken0000000000000000000032"); }, "\nuser_token : \"is invalid\"", true},
        {"a server error",
         [&] { fake.Http().Script("POST", Fakes::FakeLevelLayoutService::LayoutsPath, Fakes::Answer::Reply(503, "")); },
         "HTTP 503", true},
        {"a closed port", [&] { PointAt(closed.BaseUrl()); }, "no connection", false},
        {"no user token", [&] { UseToken(std::nullopt); }, "no connection", false},
    };
    ASSERT_TRUE(TypeLevel("level_up"));
    ASSERT_TRUE(Type(UploadLevelPanel::BankIdLabel, "3"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty record, the fake's address and the valid token, so
        // neither the closed port nor the missing token carries over to the next one.
        fake.Http().ClearRequests();
        PointAt(fake.BaseUrl());
        UseToken(Token);
        c.arrange();
        const std::string text = failed + c.reason;
        ASSERT_TRUE(UploadShows(text));
        EXPECT_EQ(Posts().size(), c.sent ? 1u : 0u);
        EXPECT_TRUE(HoldsDialog(text));
        EXPECT_TRUE(CloseWith("OK", text));
    }
    // None of the failed uploads may have left a level in the bank that was typed.
    EXPECT_TRUE(fake.Bank(3).empty());
    EXPECT_FALSE(log->Contains(Token)) << "the user token is logged";
}

// The cell-string format can't hold a ';' in a stack: the upload names the cell and sends nothing.
TEST_F(UploadDialog, ACellThatCantBeWrittenIsNamedAndNothingIsSent) {
    ASSERT_TRUE(upload);
    ASSERT_TRUE(TypeLevel("level_up", "a;b"));
    ASSERT_TRUE(Type(UploadLevelPanel::BankIdLabel, "3"));
    // The panel must pass on the builder's own reason, so the expected text is made from it, and
    // only the cell's position is checked as a fixed text.
    const EditorLevelLayoutResult refused = BuildEditorLevelLayout(Level(), Board());
    ASSERT_FALSE(refused.Layout);
    const std::string text = "Level 'level_up' upload failed: " + refused.Reason;
    ASSERT_TRUE(UploadShows(text));
    EXPECT_NE(text.find("0, 0"), std::string::npos) << text;
    EXPECT_TRUE(HoldsDialog(text));
    EXPECT_TRUE(CloseWith("OK", text));
    EXPECT_TRUE(fake.Http().Requests().empty());
}

} // namespace
} // namespace Client::LevelEditor
