#pragma once

#include "base/Event.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/online/ServerState.h"
#include "platform/Http.h"

namespace TALMOEngine {

/// Who the player is to the game server: -1 and an empty key until it has said.
class IWebService {
public:
    virtual ~IWebService() = default;

    virtual std::int64_t UserId() const = 0;
    virtual const std::string& UserKey() const = 0;
};

} // namespace TALMOEngine

/// The client of the game server. It pulls the player's properties every quarter of an hour, and until the first pull
/// of a run the saved ones stand in. Without a server in the settings it never pulls, and its requests fail.
class KVBWebService final : public TALMO::Core::SingletonComponent<KVBWebService>,
                            public TALMOEngine::IWebService,
                            public TALMOEngine::ISerializingListener {
public:
    struct WWWResponse {
        bool IsSuccess;
        /// The reply, or what went wrong.
        std::string Text;
    };

    // In seconds.
    static constexpr std::int64_t TimeBetweenPullRequests = 900;
    static constexpr std::int64_t MinimumWaitTime = 10;
    static constexpr std::int64_t MinimumExtraWaitTime = 60;
    static constexpr std::int64_t MaximumExtraWaitTime = 600;
    static constexpr int DefaultWebTimeoutSeconds = 5;

    // The page of the pull and the actions of the api page, by which the log names them too.
    static constexpr std::string_view PullPage = "userprops.php";
    static constexpr std::string_view RedeemCodeAction = "redeemcode_extended";
    static constexpr std::string_view PurchaseIntentAction = "purchase_intent";
    static constexpr std::string_view PricePointsAction = "getallpricepoints";
    static constexpr std::string_view NewsletterAction = "register";

    /// Furnishes an object with the service and its place in the save.
    static KVBWebService& AddTo(Engine::Object& object);
    /// Whether the settings name a server. What is done unasked should not be done without one.
    static bool HasServer();
    static TALMOEngine::Currencies ParseCurrencies(std::string_view text, int& cranes) {
        return ServerState::ParseCurrencies(text, cranes);
    }

    /// After a reply has been applied, but before its multipliers are.
    Event<> PullRequestCompleted;

    std::int64_t UserId() const override { return _state.userId; }
    const std::string& UserKey() const override { return _state.userKey; }
    bool UpdateAvailable() const { return _state.updateAvailable; }
    const TALMOEngine::Currencies& Undelivered() const { return _state.undelivered; }
    const TALMOEngine::Currencies& FriendRewards() const { return _state.friendRewards; }
    bool UseIAPDeal() const { return _state.useIAPDeal; }
    const std::string& Sale() const { return _state.sale; }
    DateTime SaleExpiry() const { return _state.saleExpiry; }
    const std::set<std::string>& Specials() const { return _state.specials; }
    const std::string& PricepointPrefix() const { return _state.pricepointPrefix; }
    int DaysPlayed() const { return _state.daysPlayed; }
    const std::string& Currency() const { return _state.currency; }
    bool IsCheater() const { return _state.isCheater; }
    const std::set<std::string>& NewBuildings() const { return _state.newBuildings; }
    const ::Multipliers& Multipliers() const { return _state.multipliers; }
    bool UseBadge() const { return _state.useBadge; }
    bool HasPulled() const { return true; }
    /// The whole of the last reply.
    const PropertyMap& Properties() const { return _state.properties; }
    /// Empty for a key that it lacks.
    std::string GetApiProperty(std::string_view key) const;

    void ClearUndelivered();
    /// Cuts the wait for the next pull short. During a pull it does nothing.
    void ForcePullRequest();

    // These only prepare a request.

    Platform::HttpRequest RedeemCode(std::string code) const;
    Platform::HttpRequest PurchaseIntent(std::string item) const;
    Platform::HttpRequest PricePoints() const;
    Platform::HttpRequest RegisterNewsLetter(std::string email) const;

    /// An empty reply counts as a failure. Stopping the result cancels the request.
    Routine SendWebRequest(Platform::HttpRequest request, Delegate<void(const WWWResponse&)> callback, int timeout);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSerialize(const Save::DictionaryPtr& record) override { _state.Write(*record); }
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;

    Platform::HttpFields GenerateRequestParameters(bool extendedInfo) const;
    Platform::HttpRequest ApiRequest(std::string_view action, const Platform::HttpFields& fields) const;

    void StartPulling();
    Routine PullLoop();
    Routine WaitForPullRequest() const;
    void HandlePullResponse(std::string_view text);
    void SaveRecord() const;

    ServerState _state;
    std::int64_t _extraWait = 0;
    Routine _pullLoop;
    Routine _wait;
};
