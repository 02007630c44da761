/*
 * When its component is created, it passes the owning object to the helper that keeps objects
 * across scene loads, with the mode chosen at construction.
 */
#pragma once

#include "framework/utilities/ExtensionMethods.h"

/// Lets its object survive scene switches.
class KeepAcrossScenesScript final : public Engine::Component {
public:
    using Mode = KVBEnums::DontDestroyObjectOnLoadMode;

    explicit KeepAcrossScenesScript(Mode mode = Mode::DetachFromParent) : _mode(mode) {}

private:
    void OnCreate() override { WEXA::ExtensionMethods::DontDestroyObjectOnLoad(Owner(), _mode); }

    Mode _mode;
};
