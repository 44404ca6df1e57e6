/*
 * Answers the consent-form calls in-process, driven by the object's public settings. Questions are
 * answered directly through CallStaticBool, while the outcome of the popup comes back as a message
 * carrying a TC string. Scripted and player answers alike end in Reply. The delayed update runs as
 * a detached task that shares only a flag and a cancellation token with the object.
 */
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"

#include <bitset>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/NativeMessages.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Delay.h"
#include "packages/consent/TCString/TCStringEncoder.h"

namespace SolVendar::GoogleCMP {

namespace {

Engine::Task<> AnnounceUpdateLater(std::chrono::milliseconds delay, std::shared_ptr<bool> finished, Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(delay, token);
    } catch (const Engine::OperationCanceledError&) {
        co_return;
    }
    *finished = true;
    Engine::NativeMessages::Send(IConsentFormBridge::CallbackObjectName, IConsentFormBridge::OnRequestConsentInfoUpdateFinishedMessage,
                                 "{\"status\": \"finished\"}");
}

} // namespace

ConsentFormBridgeStandIn::~ConsentFormBridgeStandIn() { m_stop.Cancel(); }

std::string ConsentFormBridgeStandIn::ConsentString(const std::vector<int>& purposes) {
    TCStringCore core;
    core.CmpId = 300;
    core.CmpVersion = 1;
    core.VendorListVersion = 1;
    // Purposes count from 1, bits from 0: {1, 3, 0} sets bits 0 and 2 and skips the 0. Duplicates
    // set the same bit again.
    for (const int purpose : purposes)
        if (purpose >= 1 && purpose <= TCStringCore::PurposeCount) core.PurposesConsent.set(static_cast<std::size_t>(purpose - 1));
    return TCStringEncoder::Encode(core);
}

bool ConsentFormBridgeStandIn::UpdateFinished() {
    if (InfoUpdate == Update::AtOnce) return true;
    // m_updateStarted keeps repeated queries from starting a second timer and sending a second
    // message.
    if (InfoUpdate == Update::Delayed && !m_updateStarted) {
        m_updateStarted = true;
        (void)AnnounceUpdateLater(UpdateDelay, m_updateFinished, m_stop.Token());
    }
    return *m_updateFinished;
}

bool ConsentFormBridgeStandIn::CallStaticBool(const std::string& className, const std::string& method) {
    Calls.push_back(method);
    if (className != ClassName) throw Engine::InvalidOperationError("No bridge class " + className);
    // This query also starts a delayed update, so the result of UpdateFinished is dropped. A
    // stored answer of 1 outweighs ConsentRequired.
    if (method == GetConsentRequiredMethod) {
        (void)UpdateFinished();
        return ConsentRequired && Engine::Runtime::Current().Settings().GetInt(AnsweredKey, 0) != 1;
    }
    if (method == GetRequestConsentInfoUpdateFinishedMethod) return UpdateFinished();
    if (method == ValidateIntegrationMethod) return IntegrationValid;
    throw Engine::InvalidOperationError("No bridge method " + method + " answering a bool");
}

void ConsentFormBridgeStandIn::CallStatic(const std::string& className, const std::string& method) {
    Calls.push_back(method);
    if (className != ClassName) throw Engine::InvalidOperationError("No bridge class " + className);
    if (method != ShowCMPPopupMethod) throw Engine::InvalidOperationError("No bridge method " + method);
    switch (FormAnswer) {
    case Answer::All: return Answered(true);
    case Answer::None: return Answered(false);
    case Answer::Purposes: return Reply(Purposes);
    case Answer::Player:
        if (!ShowForm) return Answered(true);
        ShowForm([this, alive = std::weak_ptr<bool>(m_updateFinished)](bool accepted) {
            if (alive.lock()) Answered(accepted);
        });
        return;
    }
}

// A refusal becomes an empty list but still goes through Reply, so it too counts as answered.
void ConsentFormBridgeStandIn::Answered(bool accepted) {
    std::vector<int> purposes;
    if (accepted)
        for (int purpose = 1; purpose <= TCStringCore::PurposeCount; ++purpose) purposes.push_back(purpose);
    Reply(purposes);
}

void ConsentFormBridgeStandIn::Reply(const std::vector<int>& purposes) {
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // Stored before the message goes out, so code reacting to it already finds consent no longer
    // required.
    settings.SetInt(AnsweredKey, 1);
    settings.Save();
    Engine::NativeMessages::Send(CallbackObjectName, OnFormPresentationFinishedMessage, ConsentString(purposes));
}

} // namespace SolVendar::GoogleCMP
