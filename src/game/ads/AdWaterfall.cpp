/*
 * Keeps an ordered list of provider types and shows an ad from the first one that the pool calls
 * ready. The constructor filters the list once against the pool; readiness is asked of the pool
 * again on each call. A successful show moves the entry it used to the back, so the order carries
 * over from one show to the next.
 */
#include "game/ads/AdWaterfall.h"

#include "base/Enum.h"
#include "game/ads/AdProviderPool.h"

#include <algorithm>

namespace KVB {

AdWaterfall::AdWaterfall(std::span<const AdProviderType> providerSequence)
    : _providerSequence(providerSequence.begin(), providerSequence.end()) {
    // The pool must exist by now: without one, every type counts as missing and the list ends up
    // empty.
    const AdProviderPool* pool = AdProviderPool::InstanceIfAvailable();
    std::vector<AdProviderType> removed;
    for (const AdProviderType type : providerSequence) {
        // `removed` keeps a repeated type from being warned about twice. With {A, B, A} and A
        // unknown, the first pass erases both copies and the third is skipped.
        if ((pool && pool->AdProviderExists(type)) || std::ranges::count(removed, type) > 0)
            continue;
        removed.push_back(type);
        std::erase(_providerSequence, type);
        Log::Warning("[AdWaterfall] AdProvider '{}' doesn't exist. -> Removing all occurances from the provider "
                     "sequence list.",
                     Enum::NameOf(type));
    }
}

bool AdWaterfall::ContainsAdProvider(AdProviderType providerType) const {
    return std::ranges::count(_providerSequence, providerType) > 0;
}

bool AdWaterfall::IsReady() const {
    const AdProviderPool* pool = AdProviderPool::InstanceIfAvailable();
    return pool && std::ranges::any_of(_providerSequence, [pool](AdProviderType type) { return pool->IsReady(type); });
}

bool AdWaterfall::ShowAd(AdShownDelegate callback) {
    if (!IsReady())
        return false;
    // IsReady has just established that there is a pool, which this dereference relies on.
    AdProviderPool& pool = *AdProviderPool::InstanceIfAvailable();
    for (auto entry = _providerSequence.begin(); entry != _providerSequence.end(); ++entry) {
        const AdProviderType type = *entry;
        if (!pool.IsReady(type))
            continue;
        // The callback is moved away here, so it can't be offered to another provider afterwards;
        // both outcomes return.
        if (!pool.ShowAd(type, std::move(callback))) {
            Log::Error("[AdWaterfall] Failed to ShowAd for '{}'", Enum::NameOf(type));
            return false;
        }
        // Only this entry moves, not other copies of its type. If B shows from {A, B, C}, the list
        // becomes {A, C, B}. The erase invalidates `entry`, hence the copy in `type`.
        _providerSequence.erase(entry);
        _providerSequence.push_back(type);
        return true;
    }
    return false;
}

} // namespace KVB
