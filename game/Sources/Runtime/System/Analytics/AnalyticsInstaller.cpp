/*
 * Registers the analytics commands and the per-level usage states with the container. Most
 * commands are bound through factories that look up their collaborators when the command is
 * created, so a binding may name a class that is bound further down. Resolve is used for what a
 * command cannot do without, TryResolve for collaborators that may be absent and are then passed
 * on empty. The sender is the common base: the generic, lives, shop, funnel and level commands
 * take it directly, while the purchase reports work from a set of sources with its own outlets.
 */
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/LiveOpsAnalyticsSources.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionAnalyticsAdapter.h"
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGameCompleteAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"

namespace Client::Runtime::Analytics {

namespace {

using Sender = SendGenericAnalyticsEventCommand;

// The current game mode; a context without one reads the journey.
std::shared_ptr<GameModeState> ModeOf(Engine::DiContainer& c) {
    // The fallback is a new object on each call and is not bound, so commands created without a
    // bound mode each hold their own state and do not see one another's changes.
    auto mode = c.TryResolve<GameModeState>();
    return mode ? mode : std::make_shared<GameModeState>();
}

// A command over the sender and the profile.
template <typename Command>
void BindOverProfile(Engine::DiContainer& container) {
    // The factory captures nothing and takes both collaborators from the container it is handed. A
    // command fits here only if its constructor accepts the sender first and the profile second.
    container.Bind<Command>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<Command>(c.Resolve<Sender>(), c.Resolve<PlayerProfile>()); })
        .AsSingle();
}

// A command over the sender alone.
template <typename Command>
void BindOverSender(Engine::DiContainer& container) {
    // Requires a constructor that takes just the sender. A command that also needs the profile
    // belongs in BindOverProfile.
    container.Bind<Command>().FromMethod([](Engine::DiContainer& c) { return std::make_shared<Command>(c.Resolve<Sender>()); }).AsSingle();
}

// A purchase report over `outlets` (none: the platform's), the profile, the shop, the purchase's
// rewards and the current activity.
template <typename Command>
void BindPurchaseReport(Engine::DiContainer& container, const std::optional<AnalyticsOutlets>& outlets) {
    // The outlets are captured by value, so the factory owns a copy and does not depend on the
    // installer still existing when the command is first resolved. Changing Outlets after
    // installation has no effect on these reports.
    container.Bind<Command>()
        .FromMethod([outlets](Engine::DiContainer& c) {
            PurchaseAnalyticsSources sources;
            // With no outlets given, the member keeps the value that PurchaseAnalyticsSources
            // gives it by default.
            if (outlets) sources.Outlets = *outlets;
            sources.Profile = c.Resolve<PlayerProfile>();
            // Null when neither a shop source nor a shop state is bound. When the source wraps the
            // shop state, creating the command does not read the shop yet, so the report can be
            // resolved before a shop has been fetched.
            sources.Shop = ShopStateAnalyticsSource::Resolve(c);
            // The rewards and the activity are optional, and either pointer may be empty in the
            // sources.
            sources.Rewards = c.TryResolve<ReceivedPurchaseRewards>();
            sources.CurrentActivity = c.TryResolve<ICurrentActivityState>();
            return std::make_shared<Command>(std::move(sources));
        })
        .AsSingle();
}

} // namespace

// Outlets must be set before this call, because both the sender and the purchase reports take
// their copy of it here.
void AnalyticsInstaller::InstallBindings(Engine::DiContainer& container) {
    // With outlets the sender is built now and bound as a finished instance. Without them the
    // container builds it on demand through its own construction of the class.
    if (Outlets)
        container.Bind<Sender>().FromInstance(std::make_shared<Sender>(*Outlets));
    else
        container.Bind<Sender>().AsSingle();
    // Written out instead of using BindOverProfile because this command also needs the game mode
    // as a third argument.
    container.Bind<SendLivesUpdateAnalyticsEventCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendLivesUpdateAnalyticsEventCommand>(c.Resolve<Sender>(), c.Resolve<PlayerProfile>(), ModeOf(c));
        })
        .AsSingle();
    BindOverProfile<SendInfiniteLivesUpdateAnalyticsEventCommand>(container);
    BindOverProfile<SendBoosterUpdateAnalyticsEventCommand>(container);
    // The shop and creatives sources may each be null, when neither the source nor the state or
    // client behind it is bound.
    container.Bind<SendShopOpenAnalyticsEventCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendShopOpenAnalyticsEventCommand>(c.Resolve<Sender>(), c.Resolve<PlayerProfile>(), ModeOf(c),
                                                                       ShopStateAnalyticsSource::Resolve(c),
                                                                       LiveOpsCreativesAnalyticsSource::Resolve(c));
        })
        .AsSingle();
    BindOverProfile<SendCurrencyTransactionAnalyticsEventCommand>(container);
    BindOverProfile<SendEventStartAnalyticsEventCommand>(container);
    BindOverProfile<SendEventProgressAnalyticsEventCommand>(container);
    BindOverProfile<SendEventEndAnalyticsEventCommand>(container);
    BindOverProfile<SendEventCompleteAnalyticsEventCommand>(container);
    // The activity is optional here: a container without one still yields the command, with an
    // empty pointer in that place.
    container.Bind<SendFunnelAnalyticsEventCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendFunnelAnalyticsEventCommand>(c.Resolve<Sender>(), c.Resolve<PlayerProfile>(),
                                                                     c.TryResolve<ICurrentActivityState>());
        })
        .AsSingle();
    // Takes the mode but not the profile, so neither template fits.
    container.Bind<SendScreenInteractionAnalyticsEventCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendScreenInteractionAnalyticsEventCommand>(c.Resolve<Sender>(), ModeOf(c));
        })
        .AsSingle();
    // The analytics configuration provider may be unbound, and the command is then created with an
    // empty one.
    container.Bind<SendGameCompleteAnalyticsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendGameCompleteAnalyticsCommand>(c.Resolve<Sender>(), c.Resolve<PlayerProfile>(),
                                                                      c.TryResolve<AnalyticsConfigurationProvider>());
        })
        .AsSingle();
    // The factory runs once, so the command keeps the PlayedLevelAnalytics gathered at its first
    // resolution for as long as the binding lives.
    container.Bind<SendGameStartAnalyticsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendGameStartAnalyticsCommand>(c.Resolve<Sender>(), PlayedLevelAnalytics::Resolve(c));
        })
        .AsSingle();
    BindOverSender<SendObjectiveStartAnalyticsEventCommand>(container);
    BindOverSender<SendObjectiveProgressAnalyticsEventCommand>(container);
    BindOverSender<SendObjectiveCompleteAnalyticsEventCommand>(container);
    BindOverSender<SendObjectiveEndAnalyticsEventCommand>(container);
    // Needs no factory, as there are no collaborators to pass. Being single matters: whoever
    // records the start time and whoever reports it must reach the same object.
    container.Bind<GameStartTimeState>().AsSingle();
    // Each of the three reports gets its own sources object, though the profile and the other
    // resolved parts come from the same container.
    BindPurchaseReport<SendPurchaseFailureAnalyticsCommand>(container, Outlets);
    BindPurchaseReport<SendPurchaseStartedAnalyticsCommand>(container, Outlets);
    BindPurchaseReport<SendPurchaseSuccessAnalyticsCommand>(container, Outlets);
    // The usage states are shared in the same way as the start time. Dropping AsSingle would split
    // the code that counts a use from the code that reads it.
    container.Bind<UsedPowerups>().AsSingle();
    container.Bind<UsedReviveState>().AsSingle();
    container.Bind<UsedPlayOnState>().AsSingle();
    container.Bind<UsedRvUnlockState>().AsSingle();
    BindOverSender<SendConfigurationResetAnalyticsEventCommand>(container);
    // Built from three other commands instead of the sender. They are the single instances bound
    // above, so reward events leave through the same sender as direct currency, lives and booster
    // events.
    container.Bind<SendRewardsAnalyticsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<SendRewardsAnalyticsCommand>(c.Resolve<SendCurrencyTransactionAnalyticsEventCommand>(),
                                                                 c.Resolve<SendInfiniteLivesUpdateAnalyticsEventCommand>(),
                                                                 c.Resolve<SendBoosterUpdateAnalyticsEventCommand>());
        })
        .AsSingle();
    // Single, so that the data stored by the flow opening a level is what the level's start-up
    // finds.
    container.Bind<GameStartAnalyticsDataState>().AsSingle();
    // The piggy bank reports share BindPurchaseReport with the ordinary ones, so a change to how
    // the sources are filled reaches all six.
    BindPurchaseReport<SendPiggyBankPurchaseStartedAnalyticsCommand>(container, Outlets);
    BindPurchaseReport<SendPiggyBankPurchaseFailureAnalyticsCommand>(container, Outlets);
    BindPurchaseReport<SendPiggyBankPurchaseSuccessAnalyticsCommand>(container, Outlets);
    // The settings switches' screen interactions go through the typed command.
    container.Bind<ISendScreenInteractionAnalyticsEventCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<ScreenInteractionAnalyticsAdapter>(c.Resolve<SendScreenInteractionAnalyticsEventCommand>());
        })
        .AsSingle();
}

} // namespace Client::Runtime::Analytics
