/*
 * Times a scheduler pass over 10,000 waiting routines, then the stopping of single ones. The order
 * matters, because stopping shortens the list: 1,000 stops leave 9,000 routines.
 */
#include "bench/Bench.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/time/Timing.h"

namespace {

using namespace TALMO::Scheduling;

Routine WaitUntil(double time) {
    co_yield time;
}

void Measure(Support::HeadlessEngine&) {
    Scheduler& scheduler = Engine::Object::Create("Scheduler").Add<Scheduler>();
    constexpr int Count = 10'000;
    std::vector<Routine> routines;
    routines.reserve(Count);
    // Due times start 1000 past the present game time, so the passes find routines that are still
    // waiting.
    for (int i = 0; i < Count; ++i)
        routines.push_back(scheduler.StartRoutine(WaitUntil(Timing::GameTime() + 1000 + i), scheduler.Owner()));

    const auto stopOne = [&] {
        scheduler.StopRoutine(routines.back());
        routines.pop_back();
    };
    Bench::Report("scheduler.pass_10000_waiting", Bench::Timings(1000, [&] { scheduler.RunPass(); }).Median() * 1000,
                  "us");
    Bench::Report("scheduler.stop_one_of_10000", Bench::Timings(1000, stopOne).Median() * 1000, "us");
}

const Bench::Group group("scheduler", Measure);

} // namespace
