#pragma once

#include "base/Handle.h"
#include "framework/services/Singleton.h"

#include <set>
#include <variant>

/// Shows the busy spinner for as long as anybody asks for it.
class SpinnerManager final : public TALMOEngine::Singleton<SpinnerManager> {
public:
    /// An object, or a number for a request that another object is to take back.
    struct Requester {
        Requester(const Tracked* object) : key(object->Id()) {}
        Requester(int number) : key(number) {}

        friend auto operator<=>(const Requester&, const Requester&) = default;

        std::variant<ObjectId, int> key;
    };

    /// A requester counts once, however often it asks.
    void PushSpinnerRequest(Requester requester);
    void PopSpinnerRequest(Requester requester);

private:
    friend Singleton;
    SpinnerManager() = default;

    std::set<Requester> _spinRequesters;
};
