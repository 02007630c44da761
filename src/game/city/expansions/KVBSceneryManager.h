#pragma once

#include "engine/scene/Template.h"
#include "game/content/SurfaceType.h"
#include "game/world/grid/IsometricGrid.h"

#include <map>

class Calvoria;
class ExpansionBlock;

/// Lets trees and rocks grow on the land that a new island has yet to sell, once. Its object has a `Serializing`.
class KVBSceneryManager final : public Engine::Component,
                                public TALMOEngine::IGridListener,
                                public TALMOEngine::ISerializingListener {
public:
    using SurfaceType = KVBEnums::SurfaceType;

    static constexpr std::string_view InitialSceneryPlacedKey = "InitialSceneryIsPlaced";

    /// `exclusiveElementType` gets only what was made for it, and nothing that grows on any land.
    explicit KVBSceneryManager(Calvoria& city, std::optional<SurfaceType> exclusiveElementType = {});

    bool InitialSceneryPlaced() const { return _initialSceneryPlaced; }
    void SetInitialSceneryPlaced(bool placed);
    void PlaceInitialScenery();

    bool HaveTemplateForType(SurfaceType type) { return !TemplatesFor(type).empty(); }
    /// A random one; null when there is none.
    Engine::Template GetTemplateForType(SurfaceType type);

    void OnGridDeserialized() override { CountInitialization(); }
    void OnDeserialized() override { CountInitialization(); }

private:
    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;

    /// It needs both the grid's record and its own, which are read in either order.
    void CountInitialization();
    const std::vector<Engine::Template>& TemplatesFor(SurfaceType type);
    void Overgrow(const ExpansionBlock& block);

    Handle<Calvoria> _city;
    std::optional<SurfaceType> _exclusiveElementType;
    std::map<SurfaceType, std::vector<Engine::Template>> _availableTemplates;
    int _initializationCounter = 0;
    bool _initialSceneryPlaced = false;
};
