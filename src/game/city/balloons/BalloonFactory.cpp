/*
 * Keeps two times for a kind of balloon, its last showing and its last collection, and allows a
 * new one only when the cool-down after each has passed. ProduceBalloon checks this, has the
 * subclass create the balloon, listens for its end and stamps the showing. Both times are read
 * from the storage record at construction and go back into it only on Serialize.
 */
#include "game/city/balloons/BalloonFactory.h"

#include "game/festival/core/DateTimeWrapper.h"

namespace {

DateTime Now() {
    return KVBFestivalSystem::DateTimeWrapper::UtcNow();
}

/// A clock that has been set back to before `since` makes the time since negative, which no cool-down has passed, not
/// even one of none: a player cannot call up balloons by turning the clock back and forth.
bool IsOver(int minutes, DateTime since) {
    return (Now() - since).TotalMinutes() >= minutes;
}

} // namespace

// A missing entry falls back to the earliest time, so a fresh factory does not have to sit out a
// cool-down first.
BalloonFactory::BalloonFactory(KVB::StorageDictionary storage)
    : _storage(storage), _lastCollectTimestamp(storage.GetDateTime(LastCollectDateTimeKey, DateTime::Min())),
      _lastShownTimestamp(storage.GetDateTime(LastShownDateTimeKey, DateTime::Min())) {}

bool BalloonFactory::CanProduce() {
    return IsOver(CoolDownAfterCollectInMinutes(), _lastCollectTimestamp) &&
           IsOver(CoolDownAfterShowInMinutes(), _lastShownTimestamp);
}

std::shared_ptr<Balloon> BalloonFactory::ProduceBalloon() {
    if (!CanProduce()) {
        Log::Error("Requested to produce balloon while factory can't produce. Did you forgot to check CanProduce?");
        return nullptr;
    }
    const std::shared_ptr<Balloon> balloon = CreateBalloonInstance();
    // These are virtual methods, so a subclass's override is what runs. An override that leaves
    // out the base call must itself stamp the collection and unsubscribe.
    balloon->CollectedEvent += Bind(this, &BalloonFactory::OnBalloonCollected);
    balloon->ExpiredEvent += Bind(this, &BalloonFactory::OnBalloonExpired);
    UpdateLastShownBalloonTimestamp();
    return balloon;
}

void BalloonFactory::OnBalloonCollected(Balloon& balloon) {
    UpdateLastCollectedBalloonTimestamp();
    StopFollowing(balloon);
}

void BalloonFactory::OnBalloonExpired(Balloon& balloon) {
    StopFollowing(balloon);
}

void BalloonFactory::StopFollowing(Balloon& balloon) {
    balloon.CollectedEvent -= Bind(this, &BalloonFactory::OnBalloonCollected);
    balloon.ExpiredEvent -= Bind(this, &BalloonFactory::OnBalloonExpired);
}

void BalloonFactory::UpdateLastCollectedBalloonTimestamp() {
    _lastCollectTimestamp = Now();
}

void BalloonFactory::UpdateLastShownBalloonTimestamp() {
    _lastShownTimestamp = Now();
}

KVB::StorageDictionary BalloonFactory::Serialize() {
    _storage.Set(LastCollectDateTimeKey, _lastCollectTimestamp);
    _storage.Set(LastShownDateTimeKey, _lastShownTimestamp);
    return _storage;
}
