/*
 * Drives the editor's level-layout panel by taps and typing, then checks the rows and texts it
 * draws and the requests a fake service records. A test first fills the bank or scripts answers,
 * opens the panel, acts, and waits with Until, ListBank or Settle before reading results, because
 * answers arrive over later frames. Lists() counts recorded GET requests, so an expected count
 * includes the listings a test asked for itself. A batch ends with one listing, which makes that
 * count the sign that the batch is over.
 */
#include "editor/LevelLayouts/GameServerView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "editor/Cell/CellInputHandler.h"
#include "editor/LevelLayouts/LevelLayoutStatus.h"
#include "editor/REST/LevelUploadExtensions.h"
#include "engine/Json/Json.h"
#include "tests/editor/LevelLayouts/LevelLayoutsRun.h"
#include "tools/fakes/harness/ClosedPort.h"

namespace Client::LevelEditor {
namespace {

using namespace std::chrono_literals;
using Fakes::FakeLevelLayoutService;
using Panel = Testing::LevelLayoutsRun;

// Compares the four channels exactly, with no tolerance, so the row must carry the very values of
// the LevelLayoutStatus colour.
bool IsColour(const Engine::Ref<LocalLevelView>& row, Engine::Color colour) {
    const Engine::Color c = row->m_statusText->GetColor();
    return c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == colour.a;
}

// Compared with row count times row height, so a leftover or missing row shows in the layout even
// where the names read from the view are right.
float Height(const Engine::Ref<Engine::RectTransform>& container) { return container->GetRect().height; }

// Opened by its button, the panel lists the journey levels and, once the bank is typed and
// listed, the bank's layouts in the service's order; its close button takes it all away.
TEST_F(Panel, OpensListsTheBankAndCloses) {
    // The fixture leaves view null when the scene has no GameServerView, and the helpers below
    // dereference it, so the test has to stop here in that case.
    ASSERT_TRUE(view);
    // Bank 3 gets its names out of alphabetical order, with a layout of bank 4 between them.
    // Sorting would give alpha, mid, zeta, and ignoring the bank would add a fourth row.
    fake.AddLayout(3, "zeta");
    fake.AddLayout(4, "other bank");
    fake.AddLayout(3, "alpha");
    fake.AddLayout(3, "mid");
    EXPECT_FALSE(view->IsOpen());
    ASSERT_TRUE(OpenWith({"level_2", "level_1", "level_3"}));
    EXPECT_EQ(LocalNames(), (std::vector<std::string>{"level_2", "level_1", "level_3"}));
    for (const char* name : {"level_2", "level_1", "level_3", "Journey levels", "Bank layouts"})
        EXPECT_TRUE(eye.Shows(name)) << name;
    EXPECT_FLOAT_EQ(Height(view->m_localContainer), 3 * LevelLayoutsPanel::LocalRowHeight);
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_TRUE(CellInputHandler::AllowRaycast()) << "the panel leaves board input alone";

    ASSERT_TRUE(ListBank());
    EXPECT_EQ(RemoteNames(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_FLOAT_EQ(Height(view->m_remoteContainer), 3 * LevelLayoutsPanel::RemoteRowHeight);
    // A single GET after ListBank also shows that opening the panel sent no listing of its own.
    const std::vector<Fakes::RecordedRequest> lists = Sent("GET");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(Fakes::QueryValue(lists[0].query, "bank_id"), "3");
    for (const char* name : {"zeta", "alpha", "mid"}) EXPECT_TRUE(eye.Shows(name)) << name;
    EXPECT_FALSE(eye.Shows("other bank"));
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));

    ASSERT_TRUE(Press(LevelLayoutsPanel::CloseCaption));
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(view->LocalLevelViews().empty());
    EXPECT_TRUE(view->RemoteLevelViews().empty());
    // The row lists are read straight after the press, the drawn texts only after one more frame.
    driver.Step();
    for (const char* name : {"level_1", "zeta", "Journey levels", LevelLayoutsPanel::LoadRemoteCaption})
        EXPECT_FALSE(eye.Shows(name)) << name;
    EXPECT_TRUE(eye.Shows(LevelLayoutsPanel::OpenCaption));
}

// Opening the open panel again rebuilds the rows: a select-all batch sends each level once.
TEST_F(Panel, OpeningTwiceKeepsOneSetOfRows) {
    ASSERT_TRUE(view);
    ASSERT_TRUE(OpenWith({"level_1", "level_2"}));
    ASSERT_TRUE(Press(LevelLayoutsPanel::OpenCaption));
    driver.Step();
    EXPECT_EQ(LocalNames(), (std::vector<std::string>{"level_1", "level_2"}));
    // LocalNames reads the view's current list, so rows dropped from that list but still drawn
    // would escape it; counting the drawn texts finds them.
    EXPECT_EQ(eye.TextsReading("level_1").size(), 1u);
    EXPECT_FLOAT_EQ(Height(view->m_localContainer), 2 * LevelLayoutsPanel::LocalRowHeight);

    ASSERT_TRUE(TapOn(view->m_selectAllToggle->GetGameObject()));
    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    // The listing comes after the last create, so once it is recorded the batch has sent all it
    // will send. Two sets of rows would have made four creates here instead of two.
    ASSERT_TRUE(Until([&] { return Lists() == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("POST").size(), 2u);
    // Asserted rather than expected, because the next lines index into the bank.
    ASSERT_EQ(fake.Bank(3).size(), 2u);
    EXPECT_EQ(fake.Bank(3)[0].name, "level_1");
    EXPECT_EQ(fake.Bank(3)[1].name, "level_2");
    EXPECT_EQ(RemoteNames(), (std::vector<std::string>{"level_1", "level_2"}));
}

// The search shows the rows whose Id holds the text (ordinal, case-sensitive); select-all
// selects only those, and clearing the search selects none of the others. Remote rows stay.
TEST_F(Panel, SearchAndSelectAllTouchOnlyTheVisibleRows) {
    ASSERT_TRUE(view);
    fake.AddLayout(3, "remote_x");
    ASSERT_TRUE(OpenWith({"level_1", "Level_1b", "level_10", "level_2"}));
    ASSERT_TRUE(ListBank());
    // Of the four Ids, level_1 and level_10 contain the text, Level_1b fails on its capital L, and
    // level_2 fails on its last character.
    ASSERT_TRUE(TypeInto(view->m_searchField, "level_1"));
    // Looks the row up on each call. Row returns an empty reference for an unknown Id, so pass
    // only Ids given to OpenWith.
    const auto visible = [&](const std::string& id) { return Row(id)->GetGameObject().ActiveInHierarchy(); };
    EXPECT_TRUE(visible("level_1"));
    EXPECT_TRUE(visible("level_10"));
    EXPECT_FALSE(visible("Level_1b"));
    EXPECT_FALSE(visible("level_2"));
    EXPECT_EQ(RemoteNames(), std::vector<std::string>{"remote_x"});
    EXPECT_TRUE(eye.Shows("remote_x"));

    ASSERT_TRUE(Row("level_2").Get());
    Row("level_2")->SetIsSelected(true); // selected before it was hidden: select-all clears it
    ASSERT_TRUE(TapOn(view->m_selectAllToggle->GetGameObject()));
    // An empty search matches every row, which brings the hidden rows back so that their selection
    // can be compared with that of the rows select-all could see.
    ASSERT_TRUE(TypeInto(view->m_searchField, ""));
    for (const char* id : {"level_1", "Level_1b", "level_10", "level_2"}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_TRUE(Row("level_1")->IsSelected());
    EXPECT_TRUE(Row("level_10")->IsSelected());
    EXPECT_FALSE(Row("Level_1b")->IsSelected());
    EXPECT_FALSE(Row("level_2")->IsSelected());
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));

    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    // The first listing was ListBank's, so the batch's own is the second.
    ASSERT_TRUE(Until([&] { return Lists() == 2; }));
    ASSERT_TRUE(Settle());
    std::vector<std::string> sent;
    // The creates are read in order of arrival, so the comparison covers the order of the batch as
    // well as its members.
    for (const Fakes::RecordedRequest& post : Sent("POST")) sent.push_back(Engine::Json::parse(post.body)["name"]);
    EXPECT_EQ(sent, (std::vector<std::string>{"level_1", "level_10"}));
}

// An empty batch goes straight to its closing listing. The count is checked again after Settle, so
// a second listing sent late would be noticed.
TEST_F(Panel, UploadSelectedWithNoneSelectedOnlyListsOnce) {
    ASSERT_TRUE(view);
    ASSERT_TRUE(OpenWith({"level_1", "level_2"}));
    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    ASSERT_TRUE(Until([&] { return Lists() == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent("POST").empty());
    EXPECT_EQ(Lists(), 1u);
}

// The fake holds each create's answer; the next create only follows that answer, and the one
// listing follows the last.
TEST_F(Panel, ABatchIsSentOneAfterAnotherThenListedOnce) {
    ASSERT_TRUE(view);
    constexpr auto hold = 150ms;
    std::vector<Fakes::Answer> held;
    // One held answer for each of the three creates expected, used up in order. The listing is a
    // GET and is not held.
    for (int id = 1; id <= 3; ++id)
        held.push_back(Fakes::Answer::Reply(201, "{\"id\": " + std::to_string(id) + "}").After(hold));
    fake.Http().Script("POST", FakeLevelLayoutService::LayoutsPath, std::move(held));
    ASSERT_TRUE(OpenWith({"level_1", "level_2", "level_3", "level_4"}));
    for (const char* id : {"level_1", "level_3", "level_4"}) ASSERT_TRUE(TapOn(Row(id)->m_selectToggle->GetGameObject()));
    EXPECT_TRUE(Row("level_3")->IsSelected());

    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    ASSERT_TRUE(Until([&] { return Lists() == 1; }));
    ASSERT_TRUE(Settle());
    const std::vector<Fakes::RecordedRequest> posts = Sent("POST");
    ASSERT_EQ(posts.size(), 3u);
    std::vector<std::string> names;
    for (const Fakes::RecordedRequest& post : posts) names.push_back(Engine::Json::parse(post.body)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"level_1", "level_3", "level_4"}));
    // Starts at 1 because each create is compared with the one before. With 150 ms per answer the
    // creates arrive at about 0, 150 and 300 ms; sent together, their gaps would be near zero.
    for (std::size_t i = 1; i < posts.size(); ++i)
        EXPECT_GE(posts[i].arrival - posts[i - 1].arrival, hold) << "create " << i << " did not wait for the answer before it";
    // Indexing the first GET is valid because the wait above ended with one listing recorded.
    EXPECT_GE(Sent("GET")[0].arrival - posts.back().arrival, hold) << "the listing did not wait for the last answer";
    EXPECT_EQ(Lists(), 1u);
    for (const char* id : {"level_1", "level_3", "level_4"}) EXPECT_EQ(Row(id)->StatusText(), LocalLevelView::UploadedText);
    EXPECT_EQ(Row("level_2")->StatusText(), "");
}

// Closing the panel while a batch waits for an answer ends the batch: the rows left are gone
// and no listing fills the closed panel.
TEST_F(Panel, ClosingEndsABatchWithoutAListing) {
    ASSERT_TRUE(view);
    // The 200 ms leave time to press close while the first create is still unanswered; an
    // immediate answer could let the second create go out first.
    fake.Http().Script("POST", FakeLevelLayoutService::LayoutsPath, Fakes::Answer::Reply(201, R"({"id": 1})").After(200ms));
    ASSERT_TRUE(OpenWith({"level_1", "level_2"}));
    ASSERT_TRUE(TapOn(view->m_selectAllToggle->GetGameObject()));
    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    ASSERT_TRUE(Until([&] { return Sent("POST").size() == 1; }));
    ASSERT_TRUE(Press(LevelLayoutsPanel::CloseCaption));
    // Waits for the held answer to come in, since that is the moment a batch still running would
    // go on. The 50 ms after it give a stray create or listing time to arrive.
    ASSERT_TRUE(Settle());
    Run(50ms);
    EXPECT_EQ(Sent("POST").size(), 1u);
    EXPECT_EQ(Lists(), 0u);
    ASSERT_TRUE(Press(LevelLayoutsPanel::OpenCaption));
    EXPECT_TRUE(view->RemoteLevelViews().empty());
}

// A refusal's fields and messages stand in red on one line; a later success of the row shows
// "Uploaded" in white and lists the bank.
TEST_F(Panel, ARefusedUploadIsRedUntilASuccessTurnsItWhite) {
    ASSERT_TRUE(view);
    // Scripted for one create only, so the second tap gets the fake's normal answer. The messages
    // contain both CR LF and a bare LF, and each must turn into one blank.
    fake.Http().Script("POST", FakeLevelLayoutService::LayoutsPath,
                       Fakes::Answer::Reply(422, R"({"_meta": {"errors": {"name": ["has already\r\nbeen taken"],)"
                                                 R"( "data": ["is invalid", "is\nbroken"]}}})"));
    ASSERT_TRUE(OpenWith({"level_1"}));
    const Engine::Ref<LocalLevelView> row = Row("level_1");
    // Every field name and message is followed by a blank, the last one too, so the expected text
    // ends in a blank.
    const std::string refused = "name has already been taken data is invalid is broken ";
    ASSERT_TRUE(TapOn(row->m_uploadButton->GetGameObject()));
    ASSERT_TRUE(Until([&] { return row->StatusText() == refused; })) << row->StatusText();
    EXPECT_TRUE(IsColour(row, LevelLayoutStatus::Error));
    EXPECT_TRUE(eye.Shows(refused));
    // That something is not sent can only be checked after giving it time to happen.
    Run(50ms);
    EXPECT_EQ(Lists(), 0u) << "a refusal lists nothing";

    ASSERT_TRUE(TapOn(row->m_uploadButton->GetGameObject()));
    ASSERT_TRUE(Until([&] { return row->StatusText() == LocalLevelView::UploadedText && Lists() == 1; }))
        << row->StatusText();
    EXPECT_TRUE(IsColour(row, LevelLayoutStatus::Success));
    // Lists() already counts a request that has not been answered, so the remote row needs a wait
    // of its own.
    ASSERT_TRUE(Until([&] { return RemoteNames() == std::vector<std::string>{"level_1"}; }));
    // The refused create is recorded first, so the last POST is the one that succeeded.
    const Engine::Json body = Engine::Json::parse(Sent("POST").back().body);
    EXPECT_EQ(body["bank_id"], 3);
    EXPECT_EQ(body["app_id"], AppId);
    EXPECT_EQ(body["valid_for_use"], true);
    EXPECT_EQ(body["position"], 0);
}

// The replace goes to the layout of the same name listed last; with none listed it sends
// nothing and the row says so in red.
TEST_F(Panel, AReplaceGoesOnlyToAListedLayoutOfTheName) {
    ASSERT_TRUE(view);
    fake.AddLayout(3, "level_1");
    // The bank now holds the name twice; the id of the second layout is kept to check the path of
    // the replace.
    const int last = fake.AddLayout(3, "level_1");
    ASSERT_TRUE(OpenWith({"level_1", "level_2"}));
    const Engine::Ref<LocalLevelView> unlisted = Row("level_2");
    // The service already has the name, but the panel has listed nothing. The refusal shows that
    // the lookup uses the listed rows and does not ask the service.
    ASSERT_TRUE(TapOn(Row("level_1")->m_patchButton->GetGameObject()));
    ASSERT_TRUE(Until([&] { return !Row("level_1")->StatusText().empty(); }));
    EXPECT_EQ(Row("level_1")->StatusText(), "No layout named 'level_1' in the listed bank") << "not listed yet";

    ASSERT_TRUE(ListBank());
    ASSERT_TRUE(TapOn(unlisted->m_patchButton->GetGameObject()));
    ASSERT_TRUE(Until([&] { return !unlisted->StatusText().empty(); }));
    EXPECT_EQ(unlisted->StatusText(), "No layout named 'level_2' in the listed bank");
    EXPECT_TRUE(IsColour(unlisted, LevelLayoutStatus::Error));
    EXPECT_TRUE(Sent("PUT").empty());

    const Engine::Ref<LocalLevelView> listed = Row("level_1");
    ASSERT_TRUE(TapOn(listed->m_patchButton->GetGameObject()));
    // ListBank made the first listing; the second follows the successful replace.
    ASSERT_TRUE(Until([&] { return listed->StatusText() == LocalLevelView::PatchedText && Lists() == 2; }))
        << listed->StatusText();
    EXPECT_TRUE(IsColour(listed, LevelLayoutStatus::Success));
    const std::vector<Fakes::RecordedRequest> puts = Sent("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].path, std::string(FakeLevelLayoutService::LayoutsPath) + "/" + std::to_string(last));
}

// Of two listings in flight only the later one's answer is shown, even when the earlier one
// answers last.
TEST_F(Panel, AnOvertakenListingIsDropped) {
    ASSERT_TRUE(view);
    // Only the first GET takes this answer. The next one is answered at once from the bank, which
    // holds just "fresh", so the name in the row tells which listing was shown.
    fake.Http().Script("GET", FakeLevelLayoutService::LayoutsPath,
                       Fakes::Answer::Reply(200, R"({"data": [{"id": 90, "name": "stale", "position": 0,)"
                                                 R"( "valid_for_use": true, "bank_id": 3}]})")
                           .After(300ms));
    fake.AddLayout(3, "fresh");
    ASSERT_TRUE(OpenWith({"level_1"}));
    // Called directly instead of through the button, so that the test holds both tasks and can
    // wait for each to end.
    Engine::Task<> first = view->LoadRemoteLevels();
    ASSERT_TRUE(Until([&] { return Lists() == 1; })) << "the first listing takes the held answer";
    Engine::Task<> second = view->LoadRemoteLevels();
    // The second task ends well before the first, whose answer is held for 300 ms. Waiting for
    // both makes sure the stale answer has come in before the rows are read.
    ASSERT_TRUE(Until([&] { return first.IsCompleted() && second.IsCompleted(); }));
    Run(30ms);
    EXPECT_EQ(Lists(), 2u);
    EXPECT_EQ(RemoteNames(), std::vector<std::string>{"fresh"});
    EXPECT_FLOAT_EQ(Height(view->m_remoteContainer), LevelLayoutsPanel::RemoteRowHeight);

    // A listing answered after the panel closed shows nothing in the next opening.
    fake.Http().Script("GET", FakeLevelLayoutService::LayoutsPath,
                       Fakes::Answer::Reply(200, R"({"data": [{"id": 91, "name": "late"}]})").After(200ms));
    Engine::Task<> late = view->LoadRemoteLevels();
    ASSERT_TRUE(Until([&] { return Lists() == 3; }));
    // Both presses have to fall within the 200 ms hold, so that the answer meets a panel that is
    // open again but is no longer the opening that asked for it.
    ASSERT_TRUE(Press(LevelLayoutsPanel::CloseCaption));
    ASSERT_TRUE(Press(LevelLayoutsPanel::OpenCaption));
    ASSERT_TRUE(Until([&] { return late.IsCompleted(); }));
    EXPECT_TRUE(view->RemoteLevelViews().empty());
}

// Answers without data leave the row (or the list) with the decided texts; a bank id that is
// no whole number sends nothing at all.
TEST_F(Panel, AnswersWithoutDataAndBadBankIds) {
    ASSERT_TRUE(view);
    Fakes::ClosedPort closed;
    ASSERT_TRUE(OpenWith({"level_1", "level_2"}));
    const Engine::Ref<LocalLevelView> row = Row("level_1");
    // The four texts differ from one another, so the wait in the loop cannot be satisfied by the
    // text the previous case left in the row.
    const struct {
        const char* name;
        std::optional<Fakes::Answer> answer; // none: sent to a closed port
        std::string text;
    } cases[] = {
        {"a server failure", Fakes::Answer::Reply(500, ""), "Request failed (HTTP 500)"},
        {"a refusal without errors", Fakes::Answer::Reply(422, R"({"_meta": {"pages": 1}})"), "Refused (HTTP 422)"},
        {"a refusal without meta", Fakes::Answer::Reply(409, "{}"), "Refused (HTTP 409)"},
        {"a closed port", std::nullopt, "Request failed (no connection)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the counts afresh, so that the zero listings expected below belong to this case
        // alone.
        fake.Http().ClearRequests();
        if (c.answer) fake.Http().Script("POST", FakeLevelLayoutService::LayoutsPath, *c.answer);
        // The commands' services hold the same config object as the fixture, so a new address
        // reaches them without another UseToken.
        PointAt(c.answer ? fake.BaseUrl() : closed.BaseUrl());
        ASSERT_TRUE(TapOn(row->m_uploadButton->GetGameObject()));
        ASSERT_TRUE(Until([&] { return row->StatusText() == c.text; })) << row->StatusText();
        EXPECT_TRUE(IsColour(row, LevelLayoutStatus::Error));
        EXPECT_TRUE(eye.Shows(c.text));
        Run(30ms);
        EXPECT_EQ(Lists(), 0u);
    }
    // The last case left the config pointing at the closed port, and the listings below need the
    // fake again.
    PointAt(fake.BaseUrl());

    fake.AddLayout(3, "kept");
    ASSERT_TRUE(ListBank());
    // ListBank succeeds here although the answer is a 500: it waits for a request and its end, not
    // for a good result. The "kept" row from the listing before must be gone.
    fake.Http().Script("GET", FakeLevelLayoutService::LayoutsPath, Fakes::Answer::Reply(500, ""));
    ASSERT_TRUE(ListBank());
    EXPECT_TRUE(view->RemoteLevelViews().empty()) << "a failed listing leaves the list empty";

    // The scripted failure is used up, so the row returns and the first bad bank id has something
    // to clear.
    ASSERT_TRUE(ListBank());
    EXPECT_EQ(RemoteNames(), std::vector<std::string>{"kept"});
    ASSERT_TRUE(TapOn(view->m_selectAllToggle->GetGameObject()));
    // "1.5" starts with a valid number; a reader that stopped at the dot would list bank 1.
    for (const char* bankId : {"", "x", "1.5"}) {
        SCOPED_TRACE(bankId);
        fake.Http().ClearRequests();
        ASSERT_TRUE(TypeInto(view->m_bankIdField, bankId));
        ASSERT_TRUE(Press(LevelLayoutsPanel::LoadRemoteCaption));
        EXPECT_TRUE(view->RemoteLevelViews().empty()) << "the rows go before the bank id is read";
        ASSERT_TRUE(TapOn(row->m_uploadButton->GetGameObject()));
        // Without a selected row the batch would have no creates to send, and the check for no
        // requests would prove less.
        ASSERT_TRUE(Row("level_2")->IsSelected());
        ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
        Run(60ms);
        // Covers the listing, the single upload and the batch at once, after 60 ms in which any of
        // them could have arrived.
        EXPECT_TRUE(fake.Http().Requests().empty());
        EXPECT_EQ(row->StatusText(), "Request failed (no connection)") << "the status stays as it was";
    }
}

// The upload sends the level as stored: its layout with no hash or bank of its own, its
// content hash, and no MaxBlockSize where the level sets none.
TEST_F(Panel, AnUploadSendsTheStoredLevel) {
    ASSERT_TRUE(view);
    Runtime::LevelsConfiguration levels;
    levels.Levels.emplace();
    levels.Levels->push_back(Level("unset"));
    levels.Levels->push_back(Level("set", 4));
    // Assigned as a copy, because the levels are read again below to build the expected bodies.
    // OpenWith is not used since its Journey call would replace this store.
    root->LevelService->Store().Assign(levels);
    ASSERT_TRUE(Press(LevelLayoutsPanel::OpenCaption));
    // The field keeps the blanks, as TypeInto checks, yet the bodies must carry the number 12:
    // blanks around a bank id are accepted.
    ASSERT_TRUE(TypeInto(view->m_bankIdField, " 12 "));
    ASSERT_TRUE(TapOn(view->m_selectAllToggle->GetGameObject()));
    ASSERT_TRUE(Press(LevelLayoutsPanel::UploadSelectedCaption));
    ASSERT_TRUE(Until([&] { return Lists() == 1; }));
    const std::vector<Fakes::RecordedRequest> posts = Sent("POST");
    ASSERT_EQ(posts.size(), 2u);
    // The creates follow the order of the rows, which is that of the store, so one index serves
    // both posts and levels.
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const Engine::Json body = Engine::Json::parse(posts[i].body);
        const Runtime::LevelLayoutConfig layout = PrepareLevelLayoutConfig(*(*levels.Levels)[i]);
        Engine::Json expected;
        Runtime::to_json(expected, layout);
        EXPECT_EQ(body["data"], expected);
        EXPECT_EQ(body["content_hash"], LevelUploadExtensions::GetHashString(layout));
        EXPECT_EQ(body["bank_id"], 12);
    }
    // The key has to be absent; a null under it would fail this check.
    EXPECT_FALSE(Engine::Json::parse(posts[0].body)["data"].contains("MaxBlockSize"));
    EXPECT_EQ(Engine::Json::parse(posts[1].body)["data"]["MaxBlockSize"], 4);
}

} // namespace
} // namespace Client::LevelEditor
