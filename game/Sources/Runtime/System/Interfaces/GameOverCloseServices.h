#pragma once

namespace Client::Runtime {

// Where closing the game-over popup in the journey leads. Each is bound by the game-field
// scene; a call that cannot do its work throws, and the close tree logs it and goes on.

// The restart-level popup (ShowRestartLevelPopupBehaviorTree).
class IRestartLevelPopup {
public:
    virtual ~IRestartLevelPopup() = default;
    virtual void ShowRestartLevelPopup() = 0;
};

// The warning that closing breaks the running win streak (ShowStreakBrokenWarningPopupBehaviorTree).
class IStreakBrokenWarningPopup {
public:
    virtual ~IStreakBrokenWarningPopup() = default;
    virtual void ShowStreakBrokenWarningPopup() = 0;
};

} // namespace Client::Runtime
