/*
 * Keeps a list of places for a component and leaves it to subclasses how a place is stored,
 * snapped, moved and converted. Access by index goes through one clamping step, and bulk changes
 * replace each entry with what a subclass hook returns. The named variant stores a name beside
 * each place and turns a name into an index first, so that both ways of access end in the same
 * list.
 */
#pragma once

#include "base/Log.h"
#include "base/geometry/Vector.h"
#include "engine/scene/Component.h"
#include "packages/query/Searches.h"

namespace Splines {

/// Base of a component that holds places, each in a `Container` of some kind.
template <class Container, class Vector = Container>
class VectorList : public Engine::Component {
public:
    explicit VectorList(std::vector<Container> vectors = {}) : _vectors(std::move(vectors)) {}

    virtual Vector GetVector(int index) const = 0;
    virtual void SetVector(int index, Vector vector) = 0;
    virtual Vector3 ConvertVectorToVector3(Vector vector) const = 0;
    virtual Vector ConvertVector3ToVector(Vector3 vector) const = 0;

    int VectorCount() const { return static_cast<int>(_vectors.size()); }
    /// An index outside the list means its nearer end.
    const Container& GetVectorContainer(int index) const { return _vectors.at(Clamped(index)); }
    // Never adds an entry: an index past the end overwrites the last one.
    void SetVectorContainer(int index, Container container) { _vectors.at(Clamped(index)) = std::move(container); }
    /// The first that matches, or null.
    const Container* GetVectorContainer(std::predicate<const Container&> auto predicate) const {
        const auto found = std::ranges::find_if(_vectors, predicate);
        // The pointer leads into the list itself, so later changes to that entry show through it.
        return found != _vectors.end() ? &*found : nullptr;
    }

    void SnapVectors(int snapPrecision) {
        for (Container& container : _vectors)
            container = SnapVector(container, snapPrecision);
    }
    void MoveVectors(Vector3 delta) {
        for (Container& container : _vectors)
            container = MoveVector(container, delta);
    }

protected:
    // Both hooks are const and return the changed entry, which the loops above store over the old
    // one.
    virtual Container SnapVector(Container container, int snapPrecision) const = 0;
    virtual Container MoveVector(Container container, Vector3 delta) const = 0;

    const std::vector<Container>& Containers() const { return _vectors; }

private:
    std::size_t Clamped(int index) const {
        // The lower bound is applied last, so an empty list gives 0 instead of -1, and `at` then
        // throws. With three entries, -2 becomes 0 and 7 becomes 2.
        return static_cast<std::size_t>(std::max(std::min(index, VectorCount() - 1), 0));
    }

    std::vector<Container> _vectors;
};

template <class TVector>
struct NamedVector {
    virtual ~NamedVector() = default;
    virtual void SnapVector(int snapPrecision) = 0;

    std::string Name;
    TVector Vector{};
};

/// A `VectorList` whose places can also be found by their exact names.
template <class Named, class Vector>
requires std::derived_from<Named, NamedVector<Vector>>
class NamedVectorList : public VectorList<Named, Vector> {
public:
    using VectorList<Named, Vector>::VectorList;

    Vector GetVector(int index) const override { return this->GetVectorContainer(index).Vector; }
    void SetVector(int index, Vector vector) override { SetVector(index, GetVectorName(index), vector); }
    const std::string& GetVectorName(int index) const { return this->GetVectorContainer(index).Name; }
    void SetVector(int index, std::string name, Vector vector) {
        // Changes a copy of the whole entry, so that whatever `Named` holds besides name and place
        // survives the write back.
        Named named = this->GetVectorContainer(index);
        named.Name = std::move(name);
        named.Vector = vector;
        this->SetVectorContainer(index, std::move(named));
    }

    bool VectorExists(std::string_view name) const { return IndexOf(name) >= 0; }
    /// Zero for an unknown name.
    Vector GetVector(std::string_view name) const { return VectorExists(name) ? GetVector(IndexOf(name)) : Vector{}; }
    void SetVector(std::string_view name, Vector vector) {
        // An unknown name is logged and leaves the list as it was.
        if (VectorExists(name))
            SetVector(IndexOf(name), vector);
        else
            Log::Error("Named Vector '{}' does not exist.", name);
    }

private:
    int IndexOf(std::string_view name) const {
        // `VectorExists` counts on a negative result when no entry has the name.
        return OrvaneLinq::FindIndex(this->Containers(), [&](const Named& named) { return named.Name == name; });
    }
};

} // namespace Splines
