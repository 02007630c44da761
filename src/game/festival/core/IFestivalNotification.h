#pragma once

#include <string>

namespace KVBFestivalSystem {

/// A local notification that a festival asks for.
class IFestivalNotification {
public:
    virtual ~IFestivalNotification() = default;
    /// From now.
    virtual int Seconds() const = 0;
    virtual std::string Description() const = 0;
};

} // namespace KVBFestivalSystem
