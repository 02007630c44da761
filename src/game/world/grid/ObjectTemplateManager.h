#pragma once

#include "engine/scene/Template.h"
#include "framework/services/SingletonComponent.h"

namespace TALMOEngine {

/// The templates that saves may name, and a store of spare copies of each. Names are compared ignoring case.
class ObjectTemplateManager final : public TALMO::Core::SingletonComponent<ObjectTemplateManager> {
public:
    explicit ObjectTemplateManager(std::vector<Engine::Template> templates = {})
        : _additionalTemplates(std::move(templates)) {}

    /// A name that is taken is logged, and keeps its first template.
    void Register(const Engine::Template& objectTemplate);
    bool HaveTemplateWithName(std::string_view name) { return FindStore(name) != nullptr; }
    /// Null when there is none.
    Engine::Template GetTemplateWithName(std::string_view name);

    /// An active copy; null, with an error, for a name that is not registered.
    Engine::Object* GetOrCreate(std::string_view name);
    void ReturnToStore(Engine::Object& object);

    /// The list that is registered on first use. Changing it later registers nothing.
    const std::vector<Engine::Template>& AdditionalTemplates() const { return _additionalTemplates; }
    bool AddAdditionalTemplate(const Engine::Template& objectTemplate);
    bool RemoveEmptyTemplates() { return std::erase(_additionalTemplates, Engine::Template()) > 0; }

private:
    struct TemplateStore {
        Engine::Template objectTemplate;
        std::vector<Handle<Engine::Object>> objects;
    };

    void OnCreate() override;

    void CollectTemplates();
    TemplateStore* FindStore(std::string_view name);

    std::vector<Engine::Template> _additionalTemplates;
    std::unordered_map<std::string, TemplateStore> _stores;
    bool _templatesCollected = false;
};

} // namespace TALMOEngine
