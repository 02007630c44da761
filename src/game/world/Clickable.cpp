#include "game/world/Clickable.h"

#include "framework/scheduling/Scheduler.h"

namespace TALMOEngine {

Clickable& Clickable::Instance(Handle<Engine::Object> object) {
    if (!object) {
        Log::Error("Clickable.Instance called on null SceneObject ().");
        object = Engine::Object::Create("");
        // Destroyed only on the next frame, so the returned reference outlives the call.
        TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(object, &Engine::Object::Destroy));
    }
    return object->GetOrAdd<Clickable>();
}

} // namespace TALMOEngine
