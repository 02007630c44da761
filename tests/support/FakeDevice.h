#pragma once

#include "engine/Random.h"
#include "platform/Device.h"

namespace Support {

/// A machine whose chance comes from a seed.
class FakeDevice final : public Platform::Device {
public:
    explicit FakeDevice(std::uint64_t seed) : _entropy(seed) {}

    std::string Language() const override { return language; }
    std::uint64_t Entropy() override { return _entropy.NextBits(); }

    std::string language = "en";

private:
    Engine::RandomSource _entropy;
};

} // namespace Support
