#pragma once

namespace Platform {

/// Shows over everything that the game is busy, and keeps taps away until it is hidden.
class Spinner {
public:
    virtual ~Spinner() = default;

    virtual void SetShown(bool shown) = 0;
};

} // namespace Platform
