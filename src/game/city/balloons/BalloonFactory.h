#pragma once

#include "framework/storage/StorageDictionary.h"
#include "game/city/balloons/Balloon.h"

/// Base of what decides whether a kind of balloon may appear now, and makes it. Its cool-downs run on the wall clock.
class BalloonFactory : public Tracked, public KVB::ICanSerialize {
public:
    static constexpr std::string_view LastCollectDateTimeKey = "LastCollectDateTime";
    static constexpr std::string_view LastShownDateTimeKey = "LastShownDateTime";

    /// An empty record gives a fresh one.
    explicit BalloonFactory(KVB::StorageDictionary storage = {});

    /// Overrides ask this first.
    virtual bool CanProduce();
    virtual int CoolDownAfterShowInMinutes() const { return 0; }
    virtual int CoolDownAfterCollectInMinutes() const { return 0; }
    /// Null, with an error, when it cannot produce.
    std::shared_ptr<Balloon> ProduceBalloon();

    DateTime LastCollectedTimestamp() const { return _lastCollectTimestamp; }
    DateTime LastShownTimestamp() const { return _lastShownTimestamp; }
    void UpdateLastCollectedBalloonTimestamp();
    void UpdateLastShownBalloonTimestamp();

    KVB::StorageDictionary Serialize() override;

protected:
    virtual std::shared_ptr<Balloon> CreateBalloonInstance() = 0;
    virtual void OnBalloonExpired(Balloon& balloon);
    virtual void OnBalloonCollected(Balloon& balloon);

private:
    void StopFollowing(Balloon& balloon);

    KVB::StorageDictionary _storage;
    DateTime _lastCollectTimestamp;
    DateTime _lastShownTimestamp;
};
