#pragma once

#include "base/Event.h"
#include "game/shell/assets/BalloonSpriteAssetCollection.h"
#include "game/world/icons/GridTileIconType.h"

/// Base of the speech balloons that pop up over vehicles and buildings, to be tapped before they vanish. None is saved.
class Balloon : public Tracked {
public:
    static constexpr float LifetimeInSeconds = 15;

    Balloon(KVBEnums::GridTileIconType gridTileIcon, KVBEnums::SpeechBalloonType balloonType)
        : _gridTileIcon(gridTileIcon), _balloonType(balloonType) {}
    /// One for a vehicle.
    explicit Balloon(KVBEnums::SpeechBalloonType balloonType)
        : Balloon(KVBEnums::GridTileIconType::WalkerBalloon, balloonType) {}
    virtual ~Balloon() = default;

    KVBEnums::GridTileIconType GridTileIcon() const { return _gridTileIcon; }
    void SetGridTileIcon(KVBEnums::GridTileIconType type) { _gridTileIcon = type; }
    KVBEnums::SpeechBalloonType BalloonType() const { return _balloonType; }
    void SetBalloonType(KVBEnums::SpeechBalloonType type) { _balloonType = type; }
    float TotalDurationInSeconds() const { return LifetimeInSeconds; }

    /// Its host lets go of it on either event, so the caller of these two must hold a share in it.
    virtual void Collect() { CollectedEvent(*this); }
    virtual void Expire() { ExpiredEvent(*this); }

    Event<Balloon&> CollectedEvent;
    Event<Balloon&> ExpiredEvent;

private:
    KVBEnums::GridTileIconType _gridTileIcon;
    KVBEnums::SpeechBalloonType _balloonType;
};
