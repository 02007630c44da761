/*
 * Reports fixed hardware and a language and country that tests can change, and takes its entropy
 * from a generator seeded at construction.
 */
#pragma once

#include "engine/Random.h"
#include "platform/Device.h"

namespace Support {

/// A machine whose chance comes from a seed.
class FakeDevice final : public Platform::Device {
public:
    // `HeadlessEngine` mixes its seed option with the start time's ticks, so the same option at
    // another start time gives another seed.
    explicit FakeDevice(std::uint64_t seed) : _entropy(seed) {}

    std::string Language() const override { return language; }
    std::string Country() const override { return country; }
    Platform::Hardware Describe() const override {
        return {"Linux", "Test machine", "Model T", "Desktop",
                "1.0",   "Test CPU",     8192,      {7, "Test GPU", "Test vendor", "4.5", 2048, 45, 4096}};
    }
    std::uint64_t Entropy() override { return _entropy.NextBits(); }

    std::string language = "en";
    std::string country = "GB";

private:
    Engine::RandomSource _entropy;
};

} // namespace Support
