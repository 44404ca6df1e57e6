/*
 * Decides which hand-generation record is served and turns down records that fail their check.
 * GetConfiguration() tries the held record, then the downloaded one, then the built-in one, and a
 * candidate is held only after Check() reports no problems. Checking the invisible hands asks the
 * pattern provider for its record, so serving one may load the other.
 */
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

namespace Client::Runtime {

namespace {

void LogProblems(std::string_view what, std::string_view record, const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) {
        if (!text.empty()) text.append("; ");
        text.append(p);
    }
    Engine::Log::Error("{} {} can't be used: {}", what, record, text);
}

} // namespace

template <typename T>
void HandConfigurationProvider<T>::SetDownloaded(std::optional<T> record) {
    // An empty optional is passed on as a null pointer.
    SetDownloaded(record ? std::make_shared<const T>(std::move(*record)) : nullptr);
}

template <typename T>
std::shared_ptr<const T> HandConfigurationProvider<T>::GetConfiguration() {
    if (m_held) return m_held;
    if (std::shared_ptr<const T> downloaded = this->Downloaded()) {
        const std::vector<std::string> problems = Check(*downloaded);
        if (problems.empty()) return m_held = std::move(downloaded);
        LogProblems("The downloaded", T::ConfigName, problems);
    }
    if (!m_builtInRead) {
        // Set before the read, so a failed resource is not loaded again: later calls skip this
        // block and find m_builtIn null.
        m_builtInRead = true;
        const std::optional<std::string> text = Engine::Resources::LoadText(T::ResourceName);
        if (!text) {
            Engine::Log::Error("Failed to load JSON file: {}", T::ResourceName);
            return nullptr;
        }
        std::optional<T> record = T::Parse(*text);
        if (!record) {
            Engine::Log::Error("Failed to load JSON file: {}", T::ResourceName);
            return nullptr;
        }
        const std::vector<std::string> problems = Check(*record);
        if (!problems.empty()) {
            LogProblems("The built-in", T::ResourceName, problems);
            return nullptr;
        }
        m_builtIn = std::make_shared<const T>(std::move(*record));
    }
    // After ForgetHeld() the built-in record is reused from here without parsing it again. When it
    // is null, nothing is held and the next call looks at the download again.
    return m_held = m_builtIn;
}

std::vector<std::string> InvisibleHandsConfigurationProvider::Check(const InvisibleHandsConfiguration& record) {
    // Without patterns the record is still checked, but only by the rules that need no patterns.
    const std::shared_ptr<const StackGenerationConfiguration> patterns = m_patterns ? m_patterns->Get() : nullptr;
    return record.Validate(patterns.get());
}

template class HandConfigurationProvider<StackGenerationConfiguration>;
template class HandConfigurationProvider<InvisibleHandsConfiguration>;
template class HandConfigurationProvider<BankStackInjectionsConfiguration>;

} // namespace Client::Runtime
