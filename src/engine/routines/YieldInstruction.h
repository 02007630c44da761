#pragma once

namespace Engine {

/// Something that an engine routine can wait for. It is asked once a frame, from the frame after the yield.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

/// Work that finishes in a later frame, such as a scene load or a web request. Both drivers wait for one.
class AsyncOperation : public YieldInstruction {
public:
    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }

    bool KeepWaiting() final { return !IsDone(); }
};

} // namespace Engine
