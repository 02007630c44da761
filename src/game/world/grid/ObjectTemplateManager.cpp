/*
 * Finds templates by their lower-cased names and lends out copies of them. Each lookup goes
 * through FindStore, which first registers the constructor's list if that has not happened yet, so
 * lookups do not depend on OnCreate having run. GetOrCreate reuses a spare copy or instantiates a
 * new one, and ReturnToStore deactivates a copy and keeps it for the next request.
 */
#include "game/world/grid/ObjectTemplateManager.h"

#include "base/Log.h"
#include "base/text/Text.h"

namespace TALMOEngine {

void ObjectTemplateManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (IsValidNewInstance())
        CollectTemplates();
}

void ObjectTemplateManager::Register(const Engine::Template& objectTemplate) {
    if (!_stores.try_emplace(Text::ToLowerAscii(objectTemplate.Name()), TemplateStore{objectTemplate}).second)
        Log::Error("Template with name {} registered more than once.", objectTemplate.Name());
}

Engine::Template ObjectTemplateManager::GetTemplateWithName(std::string_view name) {
    const TemplateStore* store = FindStore(name);
    return store ? store->objectTemplate : Engine::Template();
}

Engine::Object* ObjectTemplateManager::GetOrCreate(std::string_view name) {
    TemplateStore* store = FindStore(name);
    if (!store) {
        Log::Error("Template with name {} NOT registered.", name);
        return nullptr;
    }
    // Spare copies go with the scene that they are in.
    std::erase_if(store->objects, [](const auto& object) { return !object || object->IsDestroying(); });
    if (store->objects.empty())
        return &store->objectTemplate.Instantiate();
    Engine::Object& object = *store->objects.back();
    store->objects.pop_back();
    object.SetActive(true);
    return &object;
}

void ObjectTemplateManager::ReturnToStore(Engine::Object& object) {
    // The object's name alone decides its store, so a copy has to keep its template's name to be
    // reused.
    if (TemplateStore* store = FindStore(object.Name())) {
        object.SetActive(false);
        store->objects.emplace_back(object);
    } else {
        Log::Error("Object {} disabled which is not registered, object will be destroyed instead.", object.Name());
        object.Destroy();
    }
}

bool ObjectTemplateManager::AddAdditionalTemplate(const Engine::Template& objectTemplate) {
    if (std::ranges::count(_additionalTemplates, objectTemplate) > 0)
        return false;
    _additionalTemplates.push_back(objectTemplate);
    return true;
}

void ObjectTemplateManager::CollectTemplates() {
    // The flag is set on the first call, so later ones return at once. A template registered
    // directly before that keeps its name against one from the list.
    if (std::exchange(_templatesCollected, true))
        return;
    // Empty templates stay in the list but get no store.
    for (const Engine::Template& objectTemplate : _additionalTemplates)
        if (objectTemplate)
            Register(objectTemplate);
}

ObjectTemplateManager::TemplateStore* ObjectTemplateManager::FindStore(std::string_view name) {
    CollectTemplates();
    const auto found = _stores.find(Text::ToLowerAscii(name));
    return found == _stores.end() ? nullptr : &found->second;
}

} // namespace TALMOEngine
