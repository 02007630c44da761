#pragma once

#include "base/Log.h"

/// The place for a social platform's calls. No platform has any, so both implementations only log.
class ISocialBindings {
public:
    virtual ~ISocialBindings() = default;
    virtual void SomethingCompletelyDifferent(std::string_view code) = 0;
};

class SocialEditorBindings final : public ISocialBindings {
public:
    void SomethingCompletelyDifferent(std::string_view code) override {
        Log::Info("SomethingCompletelyDifferent: {}", code);
    }
};

class SocialAndroidBindings final : public ISocialBindings {
public:
    void SomethingCompletelyDifferent(std::string_view /*code*/) override { Log::Error("Not implemented"); }
};
