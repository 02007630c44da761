/*
 * Holds the tree of objects together and carries changes through it. Trees hang from a hidden
 * holder, so a root still has a parent internally although Parent returns null for it. Activity is
 * pushed down at once, flags first and then the components' Refresh. Placement is only marked
 * stale on a change and worked out on the next read, ancestors first. A change of parent goes
 * through Reparent, which detaches, attaches, tells the components and settles activity last.
 */
#include "engine/scene/Object.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Searches from the back, since what was added last tends to go first.
template <class T>
auto PositionOf(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    // The base of a reverse iterator lies one past its element: for an item at index 1 it is index
    // 2, and prev steps back to 1. The item must be in the list.
    return std::prev(
        std::find_if(owners.rbegin(), owners.rend(), [&](auto& owner) { return owner.get() == item; }).base());
}

} // namespace

Object& Object::Create(std::string name) {
    return Scenes::Active().AddObject(std::move(name));
}

Object* Object::Find(std::string_view name) {
    for (const Scene* scene : Scenes::All())
        if (Object* found = scene->FindObject(name))
            return found;
    return nullptr;
}

std::unique_ptr<Object> Object::MakeHolder(Scene* scene) {
    std::unique_ptr<Object> holder(new Object({}));
    holder->_scene = scene;
    // Whatever is put under an inactive holder stays inactive in the hierarchy, whatever its own
    // flag says.
    holder->_isActive = false;
    return holder;
}

Object::~Object() {
    Retire();
    // Children go before the object's own components, which are then freed from the last added to
    // the first.
    _children.clear();
    while (!_components.empty())
        Free(*_components.back());
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

Template Object::Source() const {
    Template source;
    source._recipe = _recipe.lock();
    return source;
}

void Object::SetActive(bool active) {
    if (std::exchange(_isActive, active) == active)
        return;
    RefreshActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Object::Destroy() {
    if (!std::exchange(_isDestroying, true))
        Runtime::Get().DestroyLater(*this, 0);
}

void Object::DestroyAfter(float seconds) {
    Runtime::Get().DestroyLater(*this, seconds);
}

bool Object::IsDestroying() const {
    return _isDestroying || (_parent && _parent->IsDestroying());
}

Scene* Object::OwningScene() const {
    return _parent ? _parent->OwningScene() : _scene;
}

void Object::MoveToScene(Scene& scene) {
    // Read while the old parent still applies. Only the world position is kept; rotation and scale
    // stay as local values under the new holder.
    const Vector3 position = Position();
    Reparent(scene.Holder());
    SetPosition(position);
}

void Object::KeepAcrossScenes() {
    MoveToScene(Scenes::Persistent());
}

Object& Object::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    // An object counts as its own descendant, so this also refuses itself as parent. A cycle would
    // leave the recursive walks up the tree without an end.
    if (parent && parent->IsDescendantOf(*this))
        throw ArgumentError(fmt::format("'{}' cannot become a descendant of itself.", Path()));
    // A root's internal parent is the holder of its tree, so null keeps the object in the same
    // scene.
    Object& target = parent ? *parent : *Root()._parent;
    if (keepWorldPlacement) {
        const Affine local = target.LocalToWorld().Inverse() * LocalToWorld();
        // Lengths lose the sign of a flip, which the determinant still shows, so it is put back on
        // x. With axes (-2,0) and (0,3) the determinant is -6 and the scale becomes (-2,3), with
        // no rotation.
        const float mirror = Math::Sign(local.Determinant());
        SetLocalPosition({local.origin, target.ToLocalDepth(_depth)});
        // The axes measured above already include any foreshortening, so keeping the tilt would
        // apply it twice.
        SetLocalTilt({});
        SetLocalScale({local.xAxis.Length() * mirror, local.yAxis.Length()});
        SetLocalRotation(std::atan2(-local.yAxis.x, local.yAxis.y) * Math::RadiansToDegrees);
    }
    Reparent(target);
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsDescendantOf(ancestor));
}

Object& Object::AddChild(std::string name) {
    Object& child = *_children.emplace_back(new Object(std::move(name)));
    child._parent = this;
    // The child's own flag starts true and it has no components to wake, so copying the parent's
    // state is enough.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    Notify(&Component::OnChildrenChanged);
    return child;
}

Object* Object::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->_name == name; });
    return found != _children.end() ? found->get() : nullptr;
}

Object* Object::FindDescendant(std::string_view name, Inactive inactive) const {
    for (const auto& child : _children) {
        // Skipping a child skips its whole subtree, even descendants whose own flags are active.
        if (!child->_isActive && inactive == Inactive::Skip)
            continue;
        if (Object* found = child->_name == name ? child.get() : child->FindDescendant(name, inactive))
            return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    return static_cast<int>(PositionOf(_parent->_children, this) - _parent->_children.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = PositionOf(siblings, this);
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    // Rotating only the span between both places keeps the others in order. In A, B, C, D, moving
    // B to 3 gives A, C, D, B; moving D to 1 gives A, D, B, C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position)
        InvalidatePlacement();
}

void Object::SetLocalScale(Vector2 scale) {
    if (std::exchange(_scale, scale) != scale)
        InvalidatePlacement();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees)
        InvalidatePlacement();
}

void Object::SetLocalTilt(Vector2 degrees) {
    if (std::exchange(_tilt, degrees) != degrees)
        InvalidatePlacement();
}

void Object::SetLocalDepthScale(float scale) {
    if (std::exchange(_depthScale, scale) != scale)
        InvalidatePlacement();
}

Vector3 Object::Position() const {
    // This call also refreshes the depth, so it must come before the depth is read.
    const Vector2 origin = LocalToWorld().origin;
    return {origin, _depth};
}

void Object::SetPosition(Vector3 position) {
    const Vector2 local = _parent->ToLocal(position.XY());
    SetLocalPosition({local, _parent->ToLocalDepth(position.z)});
}

const Affine& Object::LocalToWorld() const {
    if (std::exchange(_isPlacementStale, false) && _parent) {
        const Vector2 tilt = _tilt * Math::DegreesToRadians;
        // A turn about y narrows x and a turn about x narrows y: a tilt of (0,60) turns scale
        // (1,1) into (0.5,1).
        const Vector2 scale = tilt == Vector2() ? _scale : _scale * Vector2(std::cos(tilt.y), std::cos(tilt.x));
        _localToWorld = _parent->LocalToWorld() * Affine::From(_position.XY(), _rotation, scale);
        // The line above has refreshed the parent's depth. With parent depth 10, depth scale 2 and
        // a local z of 3, this gives 16.
        _depth = _parent->_depth + _position.z * _parent->_depthScale;
    }
    return _localToWorld;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("'{}' has no {}.", Path(), TypeName(type)));
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    // The owner and the index entry must be set before Refresh, since OnCreate may use either. On
    // an inactive object the hooks wait for activation.
    component._owner = this;
    ComponentIndex::Get().Add(component);
    if (_isActiveInHierarchy)
        component.Refresh();
    return component;
}

void Object::Free(Component& component) {
    ComponentIndex::Get().Remove(component);
    component.StopAllRoutines();
    component.Retire();
    const auto position = PositionOf(_components, &component);
    // Moved out first, so the component is destroyed on return, when the list no longer holds it.
    const std::unique_ptr<Component> owned = std::move(*position);
    _components.erase(position);
}

std::unique_ptr<Object> Object::Detach() {
    Object& parent = *std::exchange(_parent, nullptr);
    const auto position = PositionOf(parent._children, this);
    // Ownership passes to the caller; dropping the result would destroy the object and all below
    // it.
    std::unique_ptr<Object> self = std::move(*position);
    parent._children.erase(position);
    parent.Notify(&Component::OnChildrenChanged);
    return self;
}

void Object::Reparent(Object& parent) {
    if (&parent == _parent)
        return;
    std::unique_ptr<Object> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    InvalidatePlacement();
    for (const Object* object : Subtree(Inactive::Include))
        object->Notify(&Component::OnParentChanged);
    parent.Notify(&Component::OnChildrenChanged);
    // Done last, so hooks that enable or disable components find the object already in its new
    // place. If the activity is unchanged, no component is refreshed.
    RefreshActivity();
}

std::vector<Object*> Object::Subtree(Inactive inactive) const {
    std::vector<Object*> objects;
    const auto visit = [&](const auto& self, Object& object) -> void {
        objects.push_back(&object);
        for (const auto& child : object._children)
            if (child->_isActive || inactive == Inactive::Include)
                self(self, *child);
    };
    visit(visit, const_cast<Object&>(*this));
    return objects;
}

void Object::RefreshActivity() {
    // Every flag is right before the first hook runs, so a hook can find objects that come later in the tree.
    std::vector<Component*> affected;
    UpdateActivityFlags(affected);
    for (Component* component : affected)
        component->Refresh();
}

void Object::UpdateActivityFlags(std::vector<Component*>& affected) {
    const bool active = _isActive && !_isDestroyed && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on this flag and their own, so an unchanged flag ends the walk here. An
    // inactive child of a newly activated parent therefore leaves its subtree untouched.
    if (std::exchange(_isActiveInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->UpdateActivityFlags(affected);
}

void Object::InvalidatePlacement() {
    // Reading a placement refreshes all its ancestors, so below a stale object everything is stale already.
    if (std::exchange(_isPlacementStale, true))
        return;
    for (const auto& child : _children)
        child->InvalidatePlacement();
    Notify(&Component::OnMoved);
}

void Object::Notify(void (Component::*hook)()) const {
    // Walks the live list, so a hook called here must not add components to this object.
    for (const auto& component : _components)
        if (component->_isCreated && !component->_isDestroyed)
            Log::Guard([&] { (*component.*hook)(); });
}

} // namespace Engine
