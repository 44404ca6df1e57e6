/*
 * Connects the switches of a debug page to the parts of an overlay and to the settings store. Each
 * part's setter follows one path: keep the flag, show or hide the part if there is a view, then
 * store the flag. Initialize sends the stored values through the same setters, so flags, overlay
 * and settings agree after start. The level info setter also rebuilds its text from the level
 * configuration and, in the daily challenge, from the provider's configuration.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Transform.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"

namespace Client::Cheats {
namespace {

// Accepts null, so the setters can pass on a part the view lacks without checking it themselves.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// For labels that stand alone on their own object, such as the moves info.
Engine::GameObject* ObjectOf(const Engine::Component* component) {
    return component ? &component->GetGameObject() : nullptr;
}

// For labels that share a row with a caption: switching the parent hides both. Null for a missing
// component or one without a parent, which SetActive then ignores.
Engine::GameObject* ParentOf(const Engine::Component* component) {
    if (!component) return nullptr;
    Engine::Transform* parent = component->GetGameObject().GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// Writes 1 or 0, matching the comparison with 1 in Initialize.
void Store(const char* key, bool value) { Engine::Runtime::Current().Settings().SetInt(key, value ? 1 : 0); }

} // namespace

LevelDebugInfo::LevelDebugInfo(Engine::Ref<LevelDebugInfoView> debugInfoView,
                               std::shared_ptr<const Runtime::LevelConfiguration> levelConfiguration,
                               std::shared_ptr<Runtime::GameModeState> gameModeState,
                               std::shared_ptr<Runtime::DailyChallengeConfigurationProvider> dailyChallengeConfigurationProvider)
    : m_debugInfoView(std::move(debugInfoView)),
      m_levelConfiguration(std::move(levelConfiguration)),
      m_gameModeState(std::move(gameModeState)),
      m_dailyChallengeConfigurationProvider(std::move(dailyChallengeConfigurationProvider)) {}

// Starts with no view and fills it in the body, because the container yields an owning pointer
// while the member is a Ref made from the raw one.
LevelDebugInfo::LevelDebugInfo(Engine::DiContainer& container)
    : LevelDebugInfo(nullptr, container.TryResolve<Runtime::LevelConfiguration>(), container.TryResolve<Runtime::GameModeState>(),
                     container.TryResolve<Runtime::DailyChallengeConfigurationProvider>()) {
    if (auto view = container.TryResolve<LevelDebugInfoView>()) m_debugInfoView = Engine::Ref<LevelDebugInfoView>(view.get());
}

void LevelDebugInfo::Initialize() {
    BaseDebugClass::Initialize();
    const Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // Only a stored 1 counts as true; any other number reads as false.
    const auto stored = [&settings](const char* key) { return settings.GetInt(key, 0) == 1; };
    SetShowBRC(stored(ShowBRCKey));
    SetShowLastHand(stored(ShowLastHandKey));
    SetShowNextHand(stored(ShowNextHandKey));
    SetShowStacksTypes(stored(ShowStacksTypesKey));
    SetShowTilesFitness(stored(ShowTilesFitnessKey));
    SetShowColorsFitness(stored(ShowColorsFitnessKey));
    SetShowMovesInfo(stored(ShowMovesInfoKey));
    SetShowStacksInfo(stored(ShowStacksInfoKey));
    SetShowLevelInfo(stored(ShowLevelInfoKey));
}

// Goes through the single setters, so each part's flag, object and stored key change together.
void LevelDebugInfo::SetToggleAll(bool value) {
    // m_all holds the last value given here and does not follow the single setters. After true,
    // hiding one part leaves it true, so a second true returns here and the part stays hidden.
    if (value == m_all) return;
    m_all = value;
    SetShowBRC(value);
    SetShowLastHand(value);
    SetShowStacksTypes(value);
    SetShowNextHand(value);
    SetShowTilesFitness(value);
    SetShowColorsFitness(value);
    SetShowMovesInfo(value);
    SetShowStacksInfo(value);
}

void LevelDebugInfo::SetShowStacksInfo(bool value) {
    m_stacksInfo = value;
    // The flag and the setting are still written without a view; only the visible change is
    // skipped.
    if (m_debugInfoView) SetActive(m_debugInfoView->StacksInfoParent().Get(), value);
    Store(ShowStacksInfoKey, value);
}

void LevelDebugInfo::SetShowMovesInfo(bool value) {
    m_movesInfo = value;
    if (m_debugInfoView) SetActive(ObjectOf(m_debugInfoView->MovesInfoText().Get()), value);
    Store(ShowMovesInfoKey, value);
}

void LevelDebugInfo::SetShowBRC(bool value) {
    m_brc = value;
    // The label's parent is the row that also holds the caption.
    if (m_debugInfoView) SetActive(ParentOf(m_debugInfoView->CurrentBrcText().Get()), value);
    Store(ShowBRCKey, value);
}

void LevelDebugInfo::SetShowLastHand(bool value) {
    m_lastHand = value;
    if (m_debugInfoView) SetActive(ParentOf(m_debugInfoView->LastHandText().Get()), value);
    Store(ShowLastHandKey, value);
}

void LevelDebugInfo::SetShowNextHand(bool value) {
    m_nextHand = value;
    if (m_debugInfoView) SetActive(ParentOf(m_debugInfoView->NextHandText().Get()), value);
    Store(ShowNextHandKey, value);
}

void LevelDebugInfo::SetShowStacksTypes(bool value) {
    m_stacksTypes = value;
    // The images share one parent, so the first one is enough to reach it. The empty check must
    // come first, since front() on an empty vector is undefined.
    if (m_debugInfoView && !m_debugInfoView->StackInfoColors().empty())
        SetActive(ParentOf(m_debugInfoView->StackInfoColors().front().Get()), value);
    Store(ShowStacksTypesKey, value);
}

void LevelDebugInfo::SetShowTilesFitness(bool value) {
    m_tilesFitness = value;
    if (m_debugInfoView) SetActive(m_debugInfoView->TileFitnessParent().Get(), value);
    Store(ShowTilesFitnessKey, value);
}

void LevelDebugInfo::SetShowLevelInfo(bool value) {
    m_levelInfo = value;
    if (m_debugInfoView) SetActive(ObjectOf(m_debugInfoView->LevelInfo().Get()), value);
    // Runs for false as well, so the label already has its text when it is shown later.
    UpdateLevelInfoText();
    Store(ShowLevelInfoKey, value);
}

void LevelDebugInfo::SetShowColorsFitness(bool value) {
    m_colorsFitness = value;
    if (m_debugInfoView) SetActive(ObjectOf(m_debugInfoView->ColorsFitnessText().Get()), value);
    Store(ShowColorsFitnessKey, value);
}

// Needs the view, its label and the level; if one is missing the label keeps its old text.
void LevelDebugInfo::UpdateLevelInfoText() {
    if (!m_debugInfoView || !m_debugInfoView->LevelInfo() || !m_levelConfiguration) return;
    // Stays unset outside the daily challenge, and LevelInfo then leaves out the DC id part.
    std::optional<std::string> dailyChallengeId;
    if (m_gameModeState && m_gameModeState->Value() == Runtime::GameMode::DailyChallenge) {
        std::shared_ptr<const Runtime::DailyChallengeConfiguration> month;
        // A provider that throws is logged and month stays null, so the rest of the text is still
        // written.
        try {
            if (m_dailyChallengeConfigurationProvider) month = m_dailyChallengeConfigurationProvider->Configuration();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "Level info: the daily challenge's month");
        }
        // Set even when no id is found: the text then ends in ", DC id: " with nothing after it,
        // which still shows that the level runs in the daily challenge.
        dailyChallengeId = month ? month->Id().value_or("") : std::string();
    }
    m_debugInfoView->LevelInfo()->SetText(LevelDebugInfoTexts::LevelInfo(*m_levelConfiguration, dailyChallengeId));
}

} // namespace Client::Cheats
