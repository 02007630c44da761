#pragma once

#include "base/Delegate.h"
#include "base/Immortal.h"

#include <memory>
#include <typeinfo>

/// Everything outside the program is reached through a small interface. Whoever starts the game installs an
/// implementation of each: the desktop's for a player, fakes for a test.
namespace Platform {

namespace Detail {

template <class Service>
std::unique_ptr<Service>& Slot() {
    static Immortal<std::unique_ptr<Service>> slot;
    return *slot;
}

[[noreturn]] void ThrowNotInstalled(const std::type_info& service);

} // namespace Detail

/// Replaces what was installed before.
template <class Service, std::derived_from<Service> Implementation = Service, class... Args>
Implementation& Install(Args&&... args) {
    auto owned = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& implementation = *owned;
    Detail::Slot<Service>() = std::move(owned);
    return implementation;
}

template <class... Services>
void Uninstall() {
    (Detail::Slot<Services>().reset(), ...);
}

template <class Service>
Service& Get() {
    Service* service = Detail::Slot<Service>().get();
    if (!service)
        Detail::ThrowNotInstalled(typeid(Service));
    return *service;
}

/// How a service answers: `answer` runs once, on the main thread, at the start of a later frame. From any thread.
void AnswerLater(Action answer);
/// For the application's loop.
void DeliverAnswers();

} // namespace Platform
