#pragma once

#include "base/geometry/Vector.h"
#include "engine/scene/Component.h"

namespace KVBEnums {

/// Which currency a source is for.
enum class CurrencyAnimType { Any, Cash, XP, Gold, Crane };

/// `WorldPosition` is for the island and its overlays. On a screen canvas the other two come to the same.
enum class CurrencyAnimPositionType { RawPosition, ScreenPosition, WorldPosition };

} // namespace KVBEnums

namespace KVB {

/// Marks the place from which the currencies that something has earned fly to the HUD.
class CurrencyAnimationSource final : public Engine::Component {
public:
    explicit CurrencyAnimationSource(KVBEnums::CurrencyAnimPositionType positionType,
                                     KVBEnums::CurrencyAnimType currencyType = KVBEnums::CurrencyAnimType::Any)
        : _currencyType(currencyType), _positionType(positionType) {}

    /// `animationReference` is what will be named as the earn source.
    void Init(const Tracked* animationReference) { _animationSource = animationReference->Id(); }
    void Deinit() { _animationSource = {}; }

    ObjectId AnimationSoure() const { return _animationSource; }
    KVBEnums::CurrencyAnimType CurrencyType() const { return _currencyType; }
    KVBEnums::CurrencyAnimPositionType PositionType() const { return _positionType; }
    Vector3 Position() const;

private:
    void OnStart() override;
    void OnDestroy() override;

    KVBEnums::CurrencyAnimType _currencyType;
    KVBEnums::CurrencyAnimPositionType _positionType;
    ObjectId _animationSource;
};

} // namespace KVB
