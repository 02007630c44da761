#pragma once

#include "base/Delegate.h"

namespace KVB {

/// Lets a routine wait for a callback, which may also come after the routine is gone.
class Reply : public Tracked {
public:
    /// It takes any arguments, and ignores them.
    auto Callback() { return Bind(this, &Reply::Receive); }
    bool HasCome() const { return _hasCome; }

private:
    void Receive() { _hasCome = true; }

    bool _hasCome = false;
};

} // namespace KVB
