/*
 * Replaces the level-end services with recorders that append one text per call to a shared
 * LevelEndJournal. Because several recorders can hold the same journal, a test can compare the
 * order of calls across different services with a single vector. Some recorders can also be told
 * to throw, and they do so before writing, so a failed call leaves no entry. The journal pointer
 * must not be null, since the recording calls dereference it unchecked.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"

namespace Client::Runtime::Testing {

// Every call of the level-end services, in order, as one journal ("SaveLevel", "GameEnd:Win").
struct LevelEndJournal {
    std::vector<std::string> calls;
    // Compares whole entries, not prefixes: Count("GameEnd") stays 0 when the journal holds
    // "GameEnd:Win".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

struct RecordingLevelFile final : ILevelFileCommands {
    std::shared_ptr<LevelEndJournal> journal;
    int failSaves = 0; // the next saves that throw
    explicit RecordingLevelFile(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void SaveLevel() override {
        // Counts down before throwing, so failures end by themselves. With failSaves = 1 the first
        // save throws and writes nothing, and the second is recorded as "SaveLevel".
        if (failSaves > 0) {
            --failSaves;
            throw std::runtime_error("disk full");
        }
        journal->calls.push_back("SaveLevel");
    }
    void DeleteLevel() override { journal->calls.push_back("DeleteLevel"); }
};

struct RecordingProfileSave final : IProfileSaveCommand {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingProfileSave(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void SaveProfile() override { journal->calls.push_back("SaveProfile"); }
};

struct RecordingLevelEndAnalytics final : ILevelEndAnalytics {
    std::shared_ptr<LevelEndJournal> journal;
    bool fail = false; // every call throws, as a missing analytics command does
    explicit RecordingLevelEndAnalytics(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    // The reason's enum name becomes part of the entry, so renaming an enumerator changes the
    // texts that tests expect, such as "GameEnd:Win".
    void SendGameEnd(LevelEndReason reason) override {
        if (fail) throw std::runtime_error("analytics down");
        journal->calls.push_back("GameEnd:" + std::string(Engine::Enum::Name(reason)));
    }
    // Status and source are joined by colons, as in "GameStart:Continue:Game_resume".
    void SendGameStart(LevelPlayStatus status, const std::string& source) override {
        if (fail) throw std::runtime_error("analytics down");
        journal->calls.push_back("GameStart:" + std::string(Engine::Enum::Name(status)) + ":" + source);
    }
};

struct RecordingPopups final : ILevelEndPopups {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingPopups(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void ShowGameOver() override { journal->calls.push_back("GameOverPopup"); }
    void ShowLevelWon() override { journal->calls.push_back("LevelWonPopup"); }
};

struct RecordingProfileAnalytics final : IProfileAnalytics {
    std::shared_ptr<LevelEndJournal> journal;
    // Affects SendLivesUpdate alone; the other four calls are recorded whatever its value.
    bool fail = false;
    explicit RecordingProfileAnalytics(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    // Joins balance change, screen, transaction type and move count in that order. A change of -1
    // on screen "Restart_Level" with type "game_end" after 7 moves gives
    // "Lives:-1:Restart_Level:game_end:7".
    void SendLivesUpdate(const LivesUpdateEventData& d) override {
        if (fail) throw std::runtime_error("analytics down");
        std::string call = "Lives:";
        call.append(std::to_string(d.BalanceUpdate)).append(":").append(d.ScreenName).append(":").append(d.TransactionType);
        call.append(":").append(std::to_string(d.MovesCount));
        journal->calls.push_back(std::move(call));
    }
    // This call and the three below record only that they happened; their event data is dropped,
    // so a test can't check it through the journal.
    void SendBoosterUpdate(const BoosterUpdateEventData&) override { journal->calls.push_back("BoosterUpdate"); }
    void SendCurrencyTransaction(const CurrencyTransactionEventData&) override { journal->calls.push_back("CurrencyTransaction"); }
    void SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData&) override { journal->calls.push_back("InfiniteLivesUpdate"); }
    void SendConfigurationReset(const ConfigurationResetEventData&) override { journal->calls.push_back("ConfigurationReset"); }
};

struct RecordingStreakProgress final : IStreakProgress {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingStreakProgress(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void ResetStreakProgress() override { journal->calls.push_back("ResetStreak"); }
    void AddStreakProgress() override { journal->calls.push_back("AddStreak"); }
};

struct RecordingReload final : IReloadCurrentActivityCommand {
    std::shared_ptr<LevelEndJournal> journal;
    explicit RecordingReload(std::shared_ptr<LevelEndJournal> j) : journal(std::move(j)) {}
    void Execute() override { journal->calls.push_back("Reload"); }
};

} // namespace Client::Runtime::Testing
