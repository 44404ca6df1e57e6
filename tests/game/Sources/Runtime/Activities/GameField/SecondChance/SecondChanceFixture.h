/*
 * Gives the second-chance tests a wired level whose analytics end up in an in-memory list.
 * StartSecondChances builds the level through the inherited StartWired and then replaces services
 * in both the revive and the play-on tree, so it has to run before a test writes either flag. Both
 * recorders push into one AnalyticsJournal, which keeps the relative order of the two kinds of
 * record. The other helpers read chips, pool and hand, and ItemTransaction builds the text that a
 * recorded event has to equal.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceSteps.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndFixture.h"

namespace Client::Runtime::Testing {

// The analytics of the second chances, in the order sent: "Game_Start:<status>:<source>",
// then each other record as its JSON.
struct AnalyticsJournal {
    std::vector<std::string> events;
};

// Shortens the start record to its status and source; a revive gives "Game_Start:Revive:Revive".
struct RecordingGameStart final : Commands::INoResponseCommand<Analytics::GameStartAnalyticsEventData> {
    std::shared_ptr<AnalyticsJournal> journal;
    explicit RecordingGameStart(std::shared_ptr<AnalyticsJournal> j) : journal(std::move(j)) {}
    void Execute(Analytics::GameStartAnalyticsEventData data) override {
        journal->events.push_back("Game_Start:" + std::string(Engine::Enum::Name(data.LevelPlayStatus)) + ":" + data.Source);
    }
};

struct RecordingEvents final : Commands::INoResponseCommand<Analytics::AnalyticsEventData> {
    // Shared ownership: the journal stays alive as long as a tree still holds this command, even
    // if the fixture has let go of it.
    std::shared_ptr<AnalyticsJournal> journal;
    explicit RecordingEvents(std::shared_ptr<AnalyticsJournal> j) : journal(std::move(j)) {}
    // Stores the whole record as text, so a test compares it with ItemTransaction by plain string
    // equality.
    void Execute(Analytics::AnalyticsEventData data) override { journal->events.push_back(data.ToString()); }
};

// A wired level whose revive and play-on trees report to recorders; the cells are spaced so
// that no two stacks touch.
struct SecondChanceTest : LevelEndTest {
    std::shared_ptr<AnalyticsJournal> analytics = std::make_shared<AnalyticsJournal>();

    void StartSecondChances(std::shared_ptr<LevelConfiguration> level, std::optional<Hand> hand = std::nullopt) {
        // Comes first, because the lines below write into trees reached through play.
        StartWired(std::move(level), std::move(hand));
        // Each tree has its own Services object. Wiring one alone would leave the records of the
        // other out of the journal.
        for (SecondChanceSteps::Services* s : {&play->Revive->m_services, &play->PlayOn->m_services}) {
            s->m_levelFileCommands = levelFile;
            s->m_playerProfile = profile;
            s->m_gameModeState = mode;
            s->m_sendGameStartAnalyticsCommand = std::make_shared<RecordingGameStart>(analytics);
            s->m_sendGenericAnalyticsEventCommand = std::make_shared<RecordingEvents>(analytics);
        }
        play->Revive->m_dangerEffectBehaviorTree = danger;
        // Drops what start-up recorded, so a test can compare the calls with exactly those its
        // second chance caused.
        journal->calls.clear();
    }

    // Empties the hand as a full board leaves it: every slot hidden and without chips.
    void EmptyHand() { Tick(play->CleanBanks->Execute()); }

    // The chips of a cell, top first.
    std::vector<Engine::Ref<ChipView>> ChipsOf(FieldCoordinates cell) const {
        // The vector holds its own references, so a test can still inspect a chip after its cell
        // has let go of it.
        std::vector<Engine::Ref<ChipView>> chips;
        for (const auto& chip : board.fieldView->GetCell(cell)->ChipsStackView()->Chips()) chips.push_back(chip);
        return chips;
    }
    // Adds up the pool symbol by symbol, so a symbol listed twice counts twice. Tests compare the
    // sum before and after a removal.
    std::size_t IdleChips(const std::u16string& symbols) const {
        std::size_t idle = 0;
        for (Chip symbol : symbols) idle += board.pool->IdleCount(symbol);
        return idle;
    }
    bool HandEmpty() const { return SecondChanceSteps::AllSlotsEmpty(play->Slots); }

    // One Item_Transaction as the trees send it.
    static std::string ItemTransaction(const char* value, const char* gameType, int level, int moves, const char* balance,
                                       const char* itemType, const char* type) {
        Analytics::AnalyticsEventData data(Analytics::Events::ItemTransaction);
        data.ArgumentType = "amount";
        data.ArgumentValue = value;
        data.GameType = gameType;
        data.ScreenName = "Game_Screen";
        using ::SolVendar::Analytics::PayloadValue;
        // Level and moves go in as numbers and the rest as strings, as the comparison is made on
        // the text of the whole record.
        data.Payload = Analytics::MakeAnalyticsPayload({{"level", PayloadValue(level)},
                                                        {"subtype", PayloadValue(moves)},
                                                        {"balance", PayloadValue(std::string(balance))},
                                                        {"itemtype", PayloadValue(std::string(itemType))},
                                                        {"type", PayloadValue(std::string(type))}});
        return data.ToString();
    }
};

} // namespace Client::Runtime::Testing
