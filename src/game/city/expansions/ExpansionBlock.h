#pragma once

#include "base/save/SaveValue.h"
#include "game/content/IslandDefinition.h"
#include "game/economy/currencies/Currencies.h"
#include "game/world/grid/GridTile.h"

class KVBExpansions;

using KVBExpansionDefinition = Content::BlockDefinition;

/// A rectangle of an island's cells that is bought as one. It is locked, then for sale once a neighbour is owned, and
/// then owned for good.
class ExpansionBlock final : public Tracked {
public:
    using Currencies = TALMOEngine::Currencies;

    static constexpr std::string_view UnlockedKey = "Unlocked";
    static constexpr std::string_view BoughtForKey = "BoughtFor";
    static constexpr std::string_view PriceKey = "Price";

    /// Takes up its record, and opens its cells if that says so.
    ExpansionBlock(KVBExpansions& parent, const KVBExpansionDefinition& definition);

    KVBExpansions& Parent() const { return _parent; }
    const KVBExpansionDefinition& Definition() const { return _definition; }
    /// In blocks.
    int U() const { return _definition.index.u; }
    int V() const { return _definition.index.v; }
    /// Its cell of least u and v.
    TALMOEngine::GridIndex Origin() const { return {U() * Size().u, V() * Size().v}; }
    TALMOEngine::GridSize Size() const;
    /// Those that lie on the grid, v by v.
    const std::vector<TALMOEngine::GridElement*>& Cells() const { return _cells; }

    /// The cells that can be built on, and those that the camera can reach.
    int AvailableElements() const { return _availableElements; }
    int VisibleElements() const { return _visibleElements; }
    float AvailableFraction() const { return FractionOf(_availableElements); }
    float VisibleFraction() const { return FractionOf(_visibleElements); }

    bool Unlocked() const { return _unlocked; }
    bool UnlockedWithGold() const;
    /// Whether it is for sale.
    bool CanUnlock() const { return _canUnlock && !_unlocked && VisibleFraction() >= 0.5f; }
    /// For opening one that no owned block touches.
    void SetCanUnlock(bool canUnlock) { _canUnlock = canUnlock; }

    /// The cash and the gold, of which the player pays one. It is settled the first time that it is asked for.
    Currencies Price();

    /// Null unless it is for sale and has a free cell.
    TALMOEngine::GridTile* BuySign() const { return _buySign.Get(); }

    std::string ToString() const;

private:
    friend class KVBExpansions;

    /// `spent` is nothing for a block that the island starts with, and empty for a gift.
    bool Unlock(const std::optional<Currencies>& spent);
    void RewardPurchase(const Currencies& spent);
    void UpdateCanUnlock();
    void UpdateBuySign();
    void OnBuySignClick();

    std::vector<ExpansionBlock*> Neighbours() const;
    float FractionOf(int cells) const { return static_cast<float>(cells) / static_cast<float>(Size().u * Size().v); }

    KVBExpansions& _parent;
    KVBExpansionDefinition _definition;
    Save::DictionaryPtr _state;
    std::vector<TALMOEngine::GridElement*> _cells;
    int _availableElements = 0;
    int _visibleElements = 0;
    bool _unlocked = false;
    bool _canUnlock = false;
    Handle<TALMOEngine::GridTile> _buySign;
};
