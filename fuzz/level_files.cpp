/*
 * Reads the input independently as a levels order and as chapters, so text refused by one is still
 * tried as the other. What reads goes through Fuzz::CheckRewrite and then through look-ups whose
 * results are discarded: they are tested for returning, not for their answers.
 */
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

// A levels-order file and a chapters file: Parse never throws, what reads writes back stably,
// and every chapter look-up answers on what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto text = Fuzz::Text(data, size);
    if (const auto order = LevelsOrderConfiguration::Parse(text)) {
        Fuzz::CheckRewrite(*order);
        (void)order->Contains(std::string("level_1"));
    }
    if (const auto chapters = ChaptersConfiguration::Parse(text)) {
        Fuzz::CheckRewrite(*chapters);
        namespace Ext = ChapterConfigurationExtensions;
        // The same n serves as chapter index, level index and chapter id, so each look-up meets a
        // negative number, zero and a large value however many chapters were read.
        for (const int n : {-1, 0, 1, 7, 1000}) {
            (void)chapters->GetChapterByIndex(n);
            (void)Ext::GetChapterByIndex(n, *chapters);
            (void)Ext::GetPreviousChapter(n, *chapters);
            (void)Ext::GetChapterByLevelIndex(n, *chapters);
            (void)Ext::IsChapterCompleted(n, n, *chapters);
            (void)Ext::IsFirstChapter(n, *chapters);
            (void)Ext::IsLastChapter(n, *chapters);
            (void)Ext::GetChapterIndex(n, *chapters);
            (void)Ext::GetChapterIdByIndex(n, *chapters);
            (void)Ext::GetChapterIndexById(n, *chapters);
        }
    }
    return 0;
}
