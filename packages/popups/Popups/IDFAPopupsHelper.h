#pragma once

#include <string>

#include "engine/Tasks/Task.h"

namespace SolVendar::Popups {

// The tracking prompts: an explainer, a pre-emptive imitation of the system prompt and the
// system's own request, each behind a remote switch, each a screen "IDFA" in analytics.
// Declining one ends the sequence.
class IDFAPopupsHelper final {
public:
    static constexpr const char* TypeExplainer = "explainer";
    static constexpr const char* TypePreEmptive = "pre_emptive";
    static constexpr const char* TypeNative = "native";
    static constexpr const char* ExplainerScreenTitleKey = "Native/explainer_title_1";
    static constexpr const char* ExplainerScreenBodyKey = "Native/explainer_body_1";
    static constexpr const char* ExplainerScreenYesKey = "Native/explainer_button_1";
    static constexpr const char* NativeScreenTitleKey = "Native/TrackingUsageDescription_title";
    static constexpr const char* NativeScreenBodyKey = "Native/TrackingUsageDescription";
    static constexpr const char* NativeScreenYesKey = "Native/TrackingUsageDescription_yes";
    static constexpr const char* NativeScreenNoKey = "Native/TrackingUsageDescription_no";

    static Engine::Task<> ShowSequence(std::string source);
    static Engine::Task<bool> ShowExplainerPopup(std::string source);
    static Engine::Task<bool> ShowPreEmptivePopup(std::string source);
    // The system request, polled once a frame until it answers; true when Authorized.
    static Engine::Task<bool> ShowNativePopup(std::string source);
    // A one-button box when noText is empty, else a two-button dialog; true when accepted.
    static Engine::Task<bool> ShowPopup(std::string source, std::string type, std::string title, std::string message, std::string yesText,
                                        std::string noText);
    static void LogScreenShow(const std::string& source, const std::string& type);
    static void LogScreenInteraction(const std::string& type, bool accept);

    static bool ShouldShowExplainerPopup();
    static bool ExplainerAcceptsGDPR();
    static bool ShouldShowPreEmptivePopup();
    static bool ShouldShowNativePopup();

    IDFAPopupsHelper() = delete;
};

} // namespace SolVendar::Popups
