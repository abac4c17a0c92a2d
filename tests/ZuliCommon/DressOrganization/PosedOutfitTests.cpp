/*
 * Compares the meshes that the renderers of a dressed figure bake with the same poses worked out
 * step by step in PlainlyPosed. The fixture dresses the figure once and collects its renderers;
 * the test then turns bones, sets morphs and moves vertices, and compares after each change. The
 * comparison is by bits, so the plain form must keep its order of operations: with floats, another
 * grouping can round differently.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "ZuliCommon/DressOrganization/WardrobeTest.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// SetOffset writes this material vector and PlainlyPosed reads it, using only x, y and z.
constexpr std::string_view kOffset = "_PosOffset";

// The plain form of posing: each vertex morphed, moved and skinned from its resting place, column by column.
Mesh PlainlyPosed(const SkinnedMeshRenderer& renderer) {
  const Mesh& mesh = *renderer.SharedMesh();
  Mesh posed;
  posed.positions = mesh.positions;
  posed.normals = mesh.normals;
  if (const auto channels = renderer.GetComponent<MorphChannels>()) {
    for (size_t channel = 0; channel < mesh.morphs.size(); ++channel) {
      const float weight = channels->Weight(static_cast<int>(channel));
      // Skipping is more than a saving: adding a zero move can turn -0 into +0, which SameBits
      // sees as a difference. The test for a zero offset below matters for the same reason.
      if (weight == 0) continue;
      for (const auto& [vertex, offset] : mesh.morphs[channel].moves) posed.positions[vertex] += offset * weight;
    }
  }
  const Vec3 offset(renderer.SharedMaterial()->GetVector(kOffset));
  if (offset != kZero) {
    for (Vec3& position : posed.positions) position += offset;
  }
  const Mat4 fromWorld = renderer.Trans().WorldToLocal();
  std::vector<Mat4> bones(mesh.bindPoses.size(), Mat4(1));
  for (size_t bone = 0; bone < std::min(bones.size(), renderer.Bones().size()); ++bone) {
    // Takes a vertex from its bind pose through the bone into the world and back into the
    // renderer's own space. A missing bone leaves the identity in place.
    if (renderer.Bones()[bone]) bones[bone] = fromWorld * renderer.Bones()[bone]->LocalToWorld() * mesh.bindPoses[bone];
  }
  for (size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
    Mat4 blended(0);
    // Stops at the first weight that is not positive, so the used weights must come first: of 0.7,
    // 0.3, 0, 0 two bones are taken, but of 0.7, 0, 0.3, 0 only one.
    for (size_t i = 0; i < 4 && mesh.skin[vertex].weights[i] > 0; ++i) {
      const Mat4& bone = bones[mesh.skin[vertex].bones[i]];
      for (int column = 0; column < 4; ++column) {
        blended[column] = blended[column] + bone[column] * mesh.skin[vertex].weights[i];
      }
    }
    const Vec3 p = posed.positions[vertex];
    posed.positions[vertex] = Vec3(blended[0] * p.x + blended[1] * p.y + blended[2] * p.z + blended[3]);
    if (posed.normals.empty()) continue;
    const Vec3 n = posed.normals[vertex];
    // A direction takes no translation. The added zero stands where the translation would be and
    // still has an effect, as it turns -0 into +0. The result is not brought back to unit length.
    posed.normals[vertex] = Vec3(blended[0] * n.x + blended[1] * n.y + blended[2] * n.z + Vec4(0));
  }
  posed.RecalculateBounds();
  return posed;
}

// Stricter than ==, which holds +0 and -0 to be equal. The sizes are compared first, so memcmp
// never reads past the shorter list.
bool SameBits(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0;
}

// The heroine in her basic outfit, as the game streams it.
class PosedFigure : public WardrobeTest {
 protected:
  // The renderers are collected after dressing and only once; clothes put on later would be
  // missing from the list.
  void SetUp() override {
    ASSERT_TRUE(PrepareData());
    ASSERT_TRUE(DressBasic(figure));
    renderers = figure->GetComponentsInChildren<SkinnedMeshRenderer>();
  }

  // Every mesh as it is shown, bit for bit as the plain form gives it.
  void ExpectPlainlyPosed(const std::string& when) {
    for (const auto& renderer : renderers) {
      Mesh shown;
      renderer->BakeMesh(shown);
      const Mesh plain = PlainlyPosed(*renderer);
      EXPECT_TRUE(SameBits(shown.positions, plain.positions)) << renderer->Name() << " positions " << when;
      EXPECT_TRUE(SameBits(shown.normals, plain.normals)) << renderer->Name() << " normals " << when;
      EXPECT_TRUE(SameBits({shown.bounds.center, shown.bounds.size}, {plain.bounds.center, plain.bounds.size}))
          << renderer->Name() << " bounds " << when;
    }
  }

  // Sets angles rather than adding to them, so a new call replaces the last pose. Turn(12) gives x
  // angles of 0, 12 and 24 in rotation, y 12 and z -6. A bone used by several renderers keeps the
  // angles set last.
  void Turn(float degrees) {
    int index = 0;
    for (const auto& renderer : renderers) {
      for (const auto& bone : renderer->Bones()) {
        if (bone) bone->SetLocalEuler({degrees * static_cast<float>(index % 3), degrees, -degrees * 0.5f});
        ++index;
      }
    }
  }

  void SetMorphs(float percent) {
    for (const auto& renderer : renderers) {
      const auto channels = renderer->GetComponent<MorphChannels>();
      // Sets every second channel, so the others keep the weight they had.
      for (int channel = 0; channels && channel < channels->Count(); channel += 2)
        channels->SetPercent(channel, percent);
    }
  }

  void SetOffset(Vec3 offset) {
    for (const auto& renderer : renderers) renderer->OwnMaterial()->SetVector(kOffset, {offset, 0});
  }

  // Built while the fixture is constructed, which works because the WardrobeTest base has already
  // mounted the content.
  Ref<Transform> figure = MakeCharacter("heroine");
  std::vector<Ref<SkinnedMeshRenderer>> renderers;
};

TEST_F(PosedFigure, ShowsEachPoseAsThePlainFormGivesIt) {
  ASSERT_FALSE(renderers.empty());
  const auto morphed = std::ranges::count_if(renderers, [](const Ref<SkinnedMeshRenderer>& renderer) {
    return renderer->GetComponent<MorphChannels>() && !renderer->SharedMesh()->morphs.empty();
  });
  // Without a mesh that has both channels and morphs, the morph steps below would compare nothing
  // new.
  ASSERT_GT(morphed, 0);
  // Each step builds on the state left by the one before, and both morphs and offset go back to
  // zero after being set. A renderer that kept anything from an earlier pose would show it here.
  ExpectPlainlyPosed("at rest");
  Turn(12);
  ExpectPlainlyPosed("turned");
  SetMorphs(60);
  ExpectPlainlyPosed("morphed");
  Turn(-20);
  ExpectPlainlyPosed("turned again, morphed as before");
  SetOffset({0.01f, -0.02f, 0.03f});
  ExpectPlainlyPosed("moved by an offset");
  SetMorphs(0);
  ExpectPlainlyPosed("moved, no longer morphed");
  SetOffset(kZero);
  Turn(5);
  ExpectPlainlyPosed("only turned");
  figure->SetLocalPosition({1, 2, 3});
  ExpectPlainlyPosed("with the figure moved");
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
