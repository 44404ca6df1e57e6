#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/CancellationToken.h"
#include "packages/consent/GoogleCMP/IConsentFormBridge.h"

namespace SolVendar::GoogleCMP {

// The consent-form bridge in-process. Records each call by method name in Calls.
// - "getConsentRequired": the ConsentRequired setting, until a form was answered; the answer
//   is stored (AnsweredKey in the current runtime's settings), as a consent SDK keeps it.
// - The consent-information update: finished from the start (AtOnce), finished and announced
//   by "OnRequestConsentInfoUpdateFinished" UpdateDelay after the first call (Delayed), or
//   never (Never).
// - "showCMPPopup": answered through the message delivery with a TC string: all purposes,
//   none, the given Purposes, or the player's choice on the drawn form (Player: ShowForm is
//   called with the answer to give, true for all purposes, false for none; without ShowForm
//   the script's All).
class ConsentFormBridgeStandIn final : public IConsentFormBridge {
public:
    static constexpr const char* AnsweredKey = "ConsentFormStandIn_Answered";
    enum class Update { AtOnce, Delayed, Never };
    enum class Answer { All, None, Purposes, Player };
    using FormPresenter = std::function<void(std::function<void(bool accepted)> answer)>;

    explicit ConsentFormBridgeStandIn(bool consentRequired = false) : ConsentRequired(consentRequired) {}
    ~ConsentFormBridgeStandIn() override;

    bool ConsentRequired;
    Update InfoUpdate = Update::AtOnce;
    std::chrono::milliseconds UpdateDelay{1000};
    Answer FormAnswer = Answer::All;
    std::vector<int> Purposes; // 1-24, for Answer::Purposes
    FormPresenter ShowForm;
    bool IntegrationValid = true;
    std::vector<std::string> Calls;

    bool CallStaticBool(const std::string& className, const std::string& method) override;
    void CallStatic(const std::string& className, const std::string& method) override;

    // The TC string the stand-in answers with for the given purposes.
    static std::string ConsentString(const std::vector<int>& purposes);

private:
    bool UpdateFinished();
    void Answered(bool accepted);
    void Reply(const std::vector<int>& purposes);

    bool m_updateStarted = false;
    std::shared_ptr<bool> m_updateFinished = std::make_shared<bool>(false);
    Engine::CancellationTokenSource m_stop;
};

} // namespace SolVendar::GoogleCMP
