#pragma once

#include "engine/Random.h"

#include <memory>

namespace OrvaneLinq {

/// Where the random queries draw their numbers.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;

    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    /// From 0 to 1, both included.
    virtual float Range() = 0;
};

/// Draws from the engine's source.
class EngineRandomProvider final : public IRandomProvider {
public:
    static EngineRandomProvider& Instance();

    int Range(int minInclusive, int maxExclusive) override { return Engine::Random::Range(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) override {
        return Engine::Random::Range(minInclusive, maxInclusive);
    }
    float Range() override { return Engine::Random::Value(); }

private:
    EngineRandomProvider() = default;
};

/// Draws from a source of its own, so that a seed decides everything.
class SystemRandomProvider final : public IRandomProvider {
public:
    explicit SystemRandomProvider(int seed);
    explicit SystemRandomProvider(std::shared_ptr<Engine::RandomSource> generator) : _rng(std::move(generator)) {}

    /// Throws when the maximum is below the minimum.
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Range() override;

private:
    std::shared_ptr<Engine::RandomSource> _rng;
};

} // namespace OrvaneLinq
