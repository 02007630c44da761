#pragma once

#include "framework/scheduling/IScheduler.h"

namespace Engine {
class WebRequest;
}

namespace TALMO::Scheduling {

/// The ordinary waits of a routine on an `IScheduler`: `co_yield CoYield::On(2.5f)`.
class CoYield final : public IYieldStatement {
public:
    enum class Kind { Enumerator, WebRequest, EngineYield, TALMOYield, NullYield };

    CoYield() = default;
    static CoYield NextFrame() { return {}; }
    static CoYield On(Routine routine) { return {Kind::Enumerator, std::move(routine)}; }
    static CoYield On(std::shared_ptr<Engine::WebRequest> request);
    static CoYield On(std::shared_ptr<Engine::YieldInstruction> wait) { return {Kind::EngineYield, std::move(wait)}; }
    /// For that many of the engine's scaled seconds.
    static CoYield On(float seconds);
    /// Until that game time.
    static CoYield On(double gameTime) { return {Kind::TALMOYield, gameTime}; }

    Engine::Yielded EngineYieldable(Engine::Component* runner = nullptr) const override;
    Engine::Yielded TALMOYieldable() const override;

    operator Engine::Yielded() const { return YieldOf(std::make_shared<CoYield>(*this)); }

private:
    CoYield(Kind kind, Engine::Yielded object) : _kind(kind), _object(std::move(object)) {}

    const Engine::Yielded& RequireObject(std::string_view complaint) const;

    Kind _kind = Kind::NullYield;
    Engine::Yielded _object;
};

template <class T>
struct CoResult;
template <class T>
struct CoError;

/// A marker by which a routine hands a result or an error to the task that runs it. Schedulers refuse it.
class CoReturn : public IYieldStatement {
public:
    template <class T>
    static CoResult<T> Result(T value) {
        return {{}, std::move(value)};
    }
    template <class T>
    static CoError<T> Error(T value) {
        return {{}, std::move(value)};
    }

    Engine::Yielded EngineYieldable(Engine::Component* /*runner*/ = nullptr) const override { return TALMOYieldable(); }
    Engine::Yielded TALMOYieldable() const override;
};

template <class T>
struct CoResult final : CoReturn {
    CoResult(CoReturn, T value) : Value(std::move(value)) {}
    T Value;
};

template <class T>
struct CoError final : CoReturn {
    CoError(CoReturn, T value) : Value(std::move(value)) {}
    T Value;
};

} // namespace TALMO::Scheduling
