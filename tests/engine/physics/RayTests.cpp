/*
 * Shoots rays at boxes, capsules and meshes and compares the hits with distances worked out by
 * hand. The first tests ask one collider directly through its own Raycast; the later ones ask the
 * whole world through Raycast and RaycastAll, where nearness, range, layers and switched-off
 * objects decide. Place puts a shape of default size at a given point, mostly straight ahead of
 * kAhead.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using Rays = WorldTest;

// A ray from the origin along +Z.
const Ray kAhead{kZero, kForward};

template <class Shape>
Ref<Shape> Place(Vec3 position, const std::string& name = "shape") {
  auto shape = SceneObject::Create(name)->AddComponent<Shape>();
  shape->Trans().SetPosition(position);
  return shape;
}

// A square of side 2 around its object, facing -Z, with u along +X and v along +Y.
std::shared_ptr<Mesh> Square() {
  auto square = std::make_shared<Mesh>();
  square->AddQuad({-1, -1, 2, 2});
  square->RecalculateBounds();
  return square;
}

TEST_F(Rays, HitABoxFromOutsideOnly) {
  const auto box = Place<BoxCollider>({0, 0, 5});
  const auto hit = box->Raycast(kAhead);
  ASSERT_TRUE(hit);
  // The box has a side of 1, so its front lies half a unit before its middle: 5 - 0.5.
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_TRUE(IsNear(hit->point, {0, 0, 4.5f}));
  EXPECT_EQ(hit->collider, Ref<Collider>(box));
  // A ray that starts inside gives no hit, not even on the far side as it leaves.
  EXPECT_FALSE(box->Raycast({{0, 0, 5}, kForward}));
  EXPECT_FALSE(box->Raycast({{0, 0.6f, 0}, kForward}));
  EXPECT_FALSE(box->Raycast(kAhead, 4));

  // Turned and stretched, it is hit where it now stands.
  box->Trans().SetEuler({0, 45, 0});
  box->Trans().SetLocalScale({2, 1, 2});
  // The box is now 2 wide and 2 deep and shows an edge to the ray. Half its diagonal is the square
  // root of 2, so the hit comes at about 3.59.
  EXPECT_NEAR(box->Raycast(kAhead)->distance, 5 - std::sqrt(2.f), 0.0001f);
}

TEST_F(Rays, HitACapsuleOnItsSideAndOnItsCaps) {
  const auto capsule = Place<CapsuleCollider>({0, 0, 5});
  // With radius 0.5 and height 2, the straight side reaches from y = -0.5 to 0.5 and each cap adds
  // another 0.5. So 0.9 meets a cap 0.4 above its centre, at 5 - 0.3 = 4.7, and 1.1 passes over
  // the top.
  EXPECT_FLOAT_EQ(capsule->Raycast(kAhead)->distance, 4.5f);
  // The caps are half balls above and below the middle.
  EXPECT_NEAR(capsule->Raycast({{0, 0.9f, 0}, kForward})->distance, 5 - std::sqrt(0.25f - 0.16f), 0.0001f);
  EXPECT_FALSE(capsule->Raycast({{0, 1.1f, 0}, kForward}));
  EXPECT_FLOAT_EQ(capsule->Raycast({{0, 5, 5}, -kUp})->distance, 4);
  EXPECT_FALSE(capsule->Raycast({{0, 0, 5}, kForward}));
}

TEST_F(Rays, HitTheFrontOfAMeshWithItsTextureCoordinate) {
  const auto collider = Place<MeshCollider>({0, 0, 5});
  collider->mesh = Square();
  const auto hit = collider->Raycast({{0.5f, -0.5f, 0}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 5);
  // The square runs from -1 to 1, so u = (0.5 + 1) / 2 = 0.75 and v = (-0.5 + 1) / 2 = 0.25.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 0.0001f);
  EXPECT_NEAR(hit->textureCoord.y, 0.25f, 0.0001f);

  // Its back is not there for rays.
  EXPECT_FALSE(collider->Raycast({{0, 0, 10}, -kForward}));
  // Half a turn swaps the sides: the ray that hit before now meets the back, and the one from
  // behind meets the front.
  collider->Trans().SetEuler({0, 180, 0});
  EXPECT_FALSE(collider->Raycast(kAhead));
  EXPECT_TRUE(collider->Raycast({{0, 0, 10}, -kForward}));
}

TEST_F(Rays, HitAScaledMeshAtTheDistanceOfTheWorld) {
  const auto collider = Place<MeshCollider>({0, 0, 5});
  collider->mesh = Square();
  collider->Trans().SetLocalScale({3, 3, 3});
  const auto hit = collider->Raycast({{2.5f, 0, 1}, kForward});
  ASSERT_TRUE(hit);
  // Distances are in units of the world: from z = 1 to z = 5 is 4, whatever the mesh's scale. The
  // square is now 6 wide, so x = 2.5 would miss it unscaled, and u = 2.5 / 6 + 0.5.
  EXPECT_FLOAT_EQ(hit->distance, 4);
  EXPECT_NEAR(hit->textureCoord.x, 2.5f / 6 + 0.5f, 0.0001f);
}

TEST_F(Rays, FindEveryColliderOnTheWayNearestFirst) {
  // Made before the nearer ones, so the expected order cannot be the order of creation.
  const auto far = Place<BoxCollider>({0, 0, 9}, "far");
  const auto near = Place<CapsuleCollider>({0, 0, 3}, "near");
  const auto aside = Place<BoxCollider>({4, 0, 5}, "aside");
  const auto mesh = Place<MeshCollider>({0, 0, 6}, "mesh");
  mesh->mesh = Square();
  const auto hits = RaycastAll(kAhead);
  ASSERT_EQ(hits.size(), 3);
  EXPECT_EQ(hits[0].collider, Ref<Collider>(near));
  EXPECT_EQ(hits[1].collider, Ref<Collider>(mesh));
  EXPECT_EQ(hits[2].collider, Ref<Collider>(far));
  EXPECT_EQ(Raycast(kAhead)->collider, Ref<Collider>(near));
  // The far box begins at 8.5, beyond the limit of 7; the capsule at 2.5 and the mesh at 6 remain.
  EXPECT_EQ(RaycastAll(kAhead, 7).size(), 2);
}

TEST_F(Rays, PassOverLayersThatTheyDoNotAsk) {
  const auto near = Place<BoxCollider>({0, 0, 3}, "near");
  const auto far = Place<BoxCollider>({0, 0, 6}, "far");
  near->Object().SetLayer(12);
  EXPECT_EQ(Raycast(kAhead, kUnlimited, MaskOf(12))->collider, Ref<Collider>(near));
  EXPECT_EQ(Raycast(kAhead, kUnlimited, ~MaskOf(12))->collider, Ref<Collider>(far));
  // Without a mask of its own, a ray leaves out this layer, so the box behind is found.
  near->Object().SetLayer(kIgnoreRaycastLayer);
  EXPECT_EQ(Raycast(kAhead)->collider, Ref<Collider>(far));
}

TEST_F(Rays, PassThroughWhatIsHiddenOrSwitchedOff) {
  const auto near = Place<BoxCollider>({0, 0, 3}, "near");
  const auto far = Place<BoxCollider>({0, 0, 6}, "far");
  near->SetEnabled(false);
  EXPECT_EQ(Raycast(kAhead)->collider, Ref<Collider>(far));
  // Asking the disabled collider directly gives no hit either.
  EXPECT_FALSE(near->Raycast(kAhead));
  far->Object().SetActive(false);
  EXPECT_FALSE(Raycast(kAhead));
}

// A scale of zero cannot be undone to bring the ray into the box's own space, so the answer has to
// be a plain miss.
TEST_F(Rays, MissAnObjectScaledToNothing) {
  const auto box = Place<BoxCollider>({0, 0, 5});
  box->Trans().SetLocalScale(kZero);
  EXPECT_FALSE(box->Raycast(kAhead));
}

}  // namespace
}  // namespace glimmora
