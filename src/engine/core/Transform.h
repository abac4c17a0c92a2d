#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimmora {

// What stays as it is when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

// An object's place in the hierarchy and in space. Every scene object has exactly one.
class Transform final : public Component {
 public:
  Ref<Transform> Parent() const { return mParent; }
  // A null parent makes this a root.
  void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPlace);
  Transform& Root();
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const Transform& ancestor) const;

  // A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const { return {mChildren.begin(), mChildren.end()}; }
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  Ref<Transform> Child(int index) const { return index >= 0 && index < ChildCount() ? mChildren[index] : nullptr; }
  // Follows a path of names such as "arm/hand", through inactive objects too.
  Ref<Transform> Find(std::string_view path) const;
  // The first one of that name below this, depth first, active or not.
  Ref<Transform> FindDescendant(std::string_view name) const;

  Vec3 LocalPosition() const { return mLocalPosition; }
  Quat LocalRotation() const { return mLocalRotation; }
  Vec3 LocalEuler() const { return ToEuler(mLocalRotation); }
  Vec3 LocalScale() const { return mLocalScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  // Position zero, no rotation, scale one.
  void ResetLocal();

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales from the root down. It is exact unless a rotation lies under an uneven scale.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  // Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(mLocalRotation * FromEuler(degrees))); }
  void LookAt(Vec3 point);

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return ApplyToPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class SceneObject;

  void Link(Transform* parent);
  void Invalidate();

  Transform* mParent = nullptr;
  std::vector<Transform*> mChildren;
  Vec3 mLocalPosition = kZero;
  Quat mLocalRotation = kNoRotation;
  Vec3 mLocalScale = kOne;
  mutable Mat4 mLocalToWorld{1};
  mutable bool mStale = false;
};

}  // namespace glimmora
