#pragma once

#include "base/geometry/Affine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;
class Template;
struct Recipe;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named place in a scene's tree, which owns its components and its children.
///
/// Nothing is freed before the end of the frame, so pointers and references are good for the length of any call.
class Object final : public Tracked {
public:
    /// A new root of the active scene.
    static Object& Create(std::string name);
    /// The first active object of that name in any scene. It walks the trees.
    static Object* Find(std::string_view name);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// The template that it is an instance of, while somebody keeps that; otherwise a null one.
    Template Source() const;

    // Life

    bool IsActive() const { return _isActive; }
    /// Active, with every ancestor active, in a loaded scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys it, with its children, at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether it or an ancestor goes at the end of the frame.
    bool IsDestroying() const;

    // Tree

    /// Null for a template's inert instance.
    Scene* OwningScene() const;
    /// Makes it a root of `scene`.
    void MoveToScene(Scene& scene);
    /// Makes it a root that survives every scene switch.
    void KeepAcrossScenes();

    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    Object& Root();
    /// Null makes it a root of its scene. It keeps its local placement, unless told to stay where it is in the world.
    void SetParent(Object* parent, bool keepWorldPlacement = false);
    /// True of the object itself too.
    bool IsDescendantOf(const Object& ancestor) const;

    /// A new, active, last child.
    Object& AddChild(std::string name);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A live view; a loop that adds, moves or reorders children goes by index instead.
    auto Children() const { return _children | std::views::transform(Dereference<Object>); }
    Object* FindChild(std::string_view name) const;
    Object* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    // Placement

    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position);
    Vector2 LocalScale() const { return _scale; }
    void SetLocalScale(Vector2 scale);
    /// In degrees, anticlockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    /// Turns about its own x and y axes, in degrees, which foreshorten it like a card being flipped.
    Vector2 LocalTilt() const { return _tilt; }
    void SetLocalTilt(Vector2 degrees);
    /// Stretches the depths of its children.
    float LocalDepthScale() const { return _depthScale; }
    void SetLocalDepthScale(float scale);

    /// In the world. Depths add up along the tree.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    const Affine& LocalToWorld() const;
    Vector2 ToWorld(Vector2 local) const { return LocalToWorld().MapPoint(local); }
    Vector2 ToLocal(Vector2 world) const { return LocalToWorld().Inverse().MapPoint(world); }

    // Components. `T` is a component class, or an interface that components implement.

    /// On an active object the component's `OnCreate` runs before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    auto Components() const { return _components | std::views::transform(Dereference<Component>); }

    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = component->template As<T>())
                return match;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// On the object itself or its nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }
    /// On the object itself and its descendants, parent first.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const Object* object : Subtree(inactive))
            object->Collect(found);
        return found;
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* component = Get<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child)
            if ((*child)->_isActive || inactive == Inactive::Include)
                component = (*child)->GetInChildren<T>(inactive);
        return component;
    }

    // Messages are calls on a listener interface: `door.Send(&IKnockListener::OnKnock, visitor)`. They reach disabled
    // components too, and an exception reaches the sender.

    template <class Listener, class... Parameters, class... Args>
    void Send(void (Listener::*message)(Parameters...), Args&&... args) const {
        for (Listener* listener : GetAll<Listener>())
            (listener->*message)(args...);
    }
    /// To the object and its active descendants, parent first.
    template <class Listener, class... Parameters, class... Args>
    void Broadcast(void (Listener::*message)(Parameters...), Args&&... args) const {
        for (Listener* listener : GetAllInChildren<Listener>())
            (listener->*message)(args...);
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class Template;

    explicit Object(std::string name) : _name(std::move(name)) {}
    /// Every tree hangs from a holder that nobody else sees: a scene's, or one without a scene, under which all is
    /// inert.
    static std::unique_ptr<Object> MakeHolder(Scene* scene);

    template <class T>
    static T& Dereference(const std::unique_ptr<T>& pointer) {
        return *pointer;
    }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components)
            if (T* match = component->template As<T>())
                found.push_back(match);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Free(Component& component);
    std::unique_ptr<Object> Detach();
    void Reparent(Object& parent);
    std::vector<Object*> Subtree(Inactive inactive) const;
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Component*>& affected);
    /// The local depth that puts a child at `depth` in the world.
    float ToLocalDepth(float depth) const { return _depthScale == 0 ? 0 : (depth - _depth) / _depthScale; }
    void InvalidatePlacement();
    void Notify(void (Component::*hook)()) const;

    std::string _name;
    Object* _parent = nullptr;
    /// Set on a scene's holder only.
    Scene* _scene = nullptr;
    std::weak_ptr<Recipe> _recipe;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;

    Vector3 _position;
    Vector2 _scale{1, 1};
    float _rotation = 0;
    Vector2 _tilt;
    float _depthScale = 1;
    mutable Affine _localToWorld;
    mutable float _depth = 0;
    mutable bool _isPlacementStale = true;

    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroying = false;
    bool _isDestroyed = false;
};

} // namespace Engine
