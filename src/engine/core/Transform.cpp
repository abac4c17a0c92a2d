/*
 * Keeps the tree of transforms and turns places between local and world space. Only the local
 * position, rotation and scale are set directly; world setters convert to local values through the
 * parent. The world matrix is cached and computed again when read after a change. A change marks
 * the whole subtree stale, and reading a matrix first refreshes the ancestors, so a fresh
 * transform never lies below a stale one.
 */
#include "engine/core/Transform.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace glimmora {
namespace {

// Divides, leaving 0 on an axis that is flattened to nothing.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
  if (parent.Get() == mParent || !IsAlive()) return;
  // A loop would make the recursive walks up and down the tree endless. The test comes before any
  // change, so a throw leaves the tree as it was.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Name() + " cannot hang below itself");
  // Read before `Link`, since afterwards the same local values give another world place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Link(parent.Get());
  if (keep == Keep::WorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    // With a world scale of 2 under a parent of 4, the local scale becomes 0.5.
    SetLocalScale(mParent ? Unscaled(scale, mParent->WorldScale()) : scale);
  }
  Object().RefreshActivity();
}

Transform& Transform::Root() { return mParent ? mParent->Root() : *this; }

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : mChildren) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: if the first "arm" has no "hand", the search goes on with the
    // next "arm".
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
  for (Transform* child : mChildren) {
    if (child->Name() == name) return child;
    if (auto found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
  mLocalPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  mLocalRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  mLocalScale = scale;
  Invalidate();
}

void Transform::ResetLocal() {
  SetLocalPosition(kZero);
  SetLocalRotation(kNoRotation);
  SetLocalScale(kOne);
}

Quat Transform::Rotation() const { return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation; }

Vec3 Transform::WorldScale() const { return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off.
  // Normalizing keeps rounding errors from building up.
  SetLocalRotation(glm::normalize(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point) {
  // A point at the object's own position gives no direction, so the rotation stays.
  if (!Near(point, Position())) SetRotation(LookRotation(point - Position()));
}

const Mat4& Transform::LocalToWorld() const {
  if (mStale) {
    mLocalToWorld = Compose(mLocalPosition, mLocalRotation, mLocalScale);
    if (mParent) mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
    mStale = false;
  }
  return mLocalToWorld;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = mParent ? mParent->InverseTransformPoint(world) : world;
  // Undoes one level in reverse: position, rotation, then scale. Unrotated at 10 with scale 2, a
  // point at 14 gives (14 - 10) / 2 = 2. A flattened axis gives 0, where inverting the matrix
  // would divide by zero.
  return Unscaled(glm::conjugate(mLocalRotation) * (inParent - mLocalPosition), mLocalScale);
}

void Transform::Link(Transform* parent) {
  if (mParent) std::erase(mParent->mChildren, this);
  mParent = parent;
  // The newcomer becomes the last child, which sets its place in searches by name.
  if (mParent) mParent->mChildren.push_back(this);
  Invalidate();
}

// Whatever lies below a stale transform is stale already.
void Transform::Invalidate() {
  if (std::exchange(mStale, true)) return;
  for (Transform* child : mChildren) child->Invalidate();
}

}  // namespace glimmora
