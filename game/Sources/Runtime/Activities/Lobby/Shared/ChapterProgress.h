#pragma once

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"

// The lobby's chapter progress and its rounding.
namespace Client::Runtime::ChapterProgress {

// The nearest integer, halves to the even neighbour (the default rounding mode).
int RoundHalfToEven(float value);

// round(progress × count), the product taken in single precision.
int Count(float progress, int count);

// The stored "previous_progress" (the progress last shown; 0 when absent).
float StoredPrevious();

// round(progress × 100) in single precision: the percentage shown.
int Percent(float progress);

// (level − LevelFrom) / (LevelTo − LevelFrom + 1) of the chapter holding `currentLevel`,
// in single precision; 1 for a level past every chapter, 0 without chapters.
float OfLevel(int currentLevel, const ChaptersConfiguration& chapters);

// 1 when the chapter at `chapterIndex` ends before `currentLevel`, else OfLevel.
float OfChapter(int chapterIndex, int currentLevel, const ChaptersConfiguration& chapters);

} // namespace Client::Runtime::ChapterProgress
