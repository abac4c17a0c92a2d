/*
 * Builds a small rigged glTF figure in memory and follows it through import, instancing, drawing
 * and baking. Figure makes the strip that the tests share; they load it through the resources, or
 * change its tables before Finish and import the result. Positions are checked both as pixels in a
 * shot and as vertices of a baked mesh. The last tests spoil the file and expect errors that name
 * it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GltfImport.h"
#include "engine/render/Model.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/GltfWriter.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

const nlohmann::json kRed = {{"shader", "Unlit/Texture"}, {"colors", {{"_Color", {1, 0, 0, 1}}}}};

// A strip one wide and two high, facing -Z. The lower half hangs on the hips, the upper row on the arm, one up.
// Its morph channel "grow" lifts the upper row by a half.
GltfWriter Figure() {
  GltfWriter file;
  GltfWriter::Primitive strip;
  // Vertices are numbered row by row from the bottom, two to a row, so 4 and 5 are the upper row
  // that the tests look at.
  for (const float y : {0.f, 1.f, 2.f}) {
    for (const float x : {-0.5f, 0.5f}) {
      strip.positions.emplace_back(x, y, 0);
      strip.normals.emplace_back(0, 0, -1);
      strip.uvs.emplace_back(x + 0.5f, 1 - y / 2);
      // Each vertex follows a single joint with full weight, so its place can be worked out from
      // one bone. The number is a position in the skin's joint list, not a node number.
      strip.joints.emplace_back(y < 2 ? 0 : 1, 0, 0, 0);
      strip.weights.emplace_back(1, 0, 0, 0);
    }
  }
  // Seen from -Z, counterclockwise in glTF's mirrored space.
  strip.indices = {0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5};
  // One offset for each vertex, in vertex order; only the last two move.
  strip.targets.push_back({kZero, kZero, kZero, kZero, {0, 0.5f, 0}, {0, 0.5f, 0}});
  const int hips = file.AddNode("hips");
  const int arm = file.AddNode("arm", {0, 1, 0}, hips);
  const int body = file.AddNode("body");
  // Each matrix undoes its bone's rest position. The arm rests at y = 1, so an upper vertex at 2
  // lies at 1 in the arm's space and returns to 2 when the arm has not moved.
  const int skin = file.AddSkin({hips, arm}, {Mat4(1), Compose({0, -1, 0}, kNoRotation, kOne)});
  file.PlaceMesh(body, file.AddMesh(strip, kRed, {"grow"}), skin);
  return file;
}

class ModelFile : public RenderTest {
 protected:
  ModelFile() {
    auto camera = Spawn<Camera>("camera");
    // Level with the strip's middle and looking along +Z at the side that faces -Z.
    camera->Trans().SetPosition({0, 1, -3});
    AddFile("models/figure.glb", Figure().Finish());
  }

  Ref<SceneObject> Load() { return Build(R"({"name": "figure", "model": "models/figure"})"); }
};

// Pixel rows and columns where the strip's edges and rows fall, for a camera three units in front of its middle.
constexpr int kLeftEdge = 86;
// Half a unit is about 14 pixels at this distance, so the edges stand that far to each side of
// column 100.
constexpr int kRightEdge = 114;
constexpr int kMiddle = 100;
// At rest the top, y = 2, lies near row 79, so this row is just inside it. The row above the top
// stays empty until "grow" lifts the edge to 2.5, near row 93.
constexpr int kTopRow = 76;
constexpr int kAboveTop = 86;

TEST_F(ModelFile, DrawsItsSkinnedAndMorphedMeshWhereItsBonesAre) {
  const auto figure = Load();
  const Image rest = Shot();
  Keep(rest, "model-rest");
  EXPECT_TRUE(Shows(rest, kMiddle, 50, {1, 0, 0}));
  EXPECT_TRUE(Shows(rest, kLeftEdge + 2, kTopRow, {1, 0, 0}));
  EXPECT_TRUE(Shows(rest, kRightEdge + 4, kTopRow, kBlack));
  EXPECT_TRUE(Shows(rest, kMiddle, kAboveTop, kBlack));

  // The arm moves right on the screen: +X is the right.
  figure->Trans().Find("hips/arm")->SetLocalPosition({0.3f, 1, 0});
  const auto channels = figure->Trans().Find("body")->Object().GetComponent<MorphChannels>();
  ASSERT_TRUE(channels);
  channels->SetWeight(channels->IndexOf("grow"), 1);
  const Image posed = Shot();
  Keep(posed, "model-posed");
  // In this row the lean is about 7 pixels, so the strip now covers the column beyond its old
  // right edge and has left the one just inside the old left edge.
  EXPECT_TRUE(Shows(posed, kRightEdge + 4, kAboveTop, {1, 0, 0}));
  EXPECT_TRUE(Shows(posed, kLeftEdge + 2, kAboveTop, kBlack));
  EXPECT_TRUE(Shows(posed, kMiddle, 30, {1, 0, 0}));
}

TEST_F(ModelFile, BakesThePoseItShows) {
  const auto figure = Load();
  figure->Trans().Find("hips/arm")->SetLocalPosition({0.25f, 1, 0});
  // Fifty percent of "grow" lifts the upper row by 0.25, and the arm shifts it by the same amount
  // to the right.
  figure->Trans().Find("body")->Object().GetComponent<MorphChannels>()->SetPercent(0, 50);
  Mesh baked;
  figure->GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(baked);
  ASSERT_EQ(baked.VertexCount(), 6);
  // glTF's +X is the game's -X, so the first vertex is the right one.
  EXPECT_TRUE(IsNear(baked.positions[0], {0.5f, 0, 0}));
  // Vertex 4 has x = -0.5 in the file and 0.5 in the game; with the shift and the lift it comes to
  // (0.75, 2.25).
  EXPECT_TRUE(IsNear(baked.positions[4], {0.75f, 2.25f, 0}));
  EXPECT_TRUE(IsNear(baked.positions[5], {-0.25f, 2.25f, 0}));
  EXPECT_TRUE(IsNear(baked.bounds.Max(), {0.75f, 2.25f, 0}));
  EXPECT_EQ(baked.indices.size(), 12);
  // The pose is already in the baked positions. With skin data left in, the bones could be applied
  // a second time.
  EXPECT_TRUE(baked.skin.empty());
}

TEST_F(ModelFile, LendsItsMeshToBeBoundToBonesElsewhere) {
  // As a worn item is: its mesh alone, on the character, bound to the character's bones by name.
  const auto character = Load();
  const auto model = Resources().Load<glimmora::Model>("models/figure");
  const auto worn = model->InstantiateMesh(character->Trans());
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->Trans().Parent(), Ref<Transform>(character->Trans()));
  const auto renderer = worn->GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(worn->GetComponent<MorphChannels>());
  const Ref<Transform> arm = character->Trans().FindDescendant("arm");
  // The bones must come in the order of the skin's joints, because vertices refer to them by
  // number.
  renderer->SetBones({character->Trans().FindDescendant("hips"), arm});
  arm->SetLocalPosition({0, 1.5f, 0});
  Mesh baked;
  renderer->BakeMesh(baked);
  EXPECT_TRUE(IsNear(baked.positions[4], {0.5f, 2.5f, 0}));

  // A bone that is missing or gone leaves what hangs on it at rest.
  renderer->SetBones({character->Trans().FindDescendant("hips")});
  renderer->BakeMesh(baked);
  EXPECT_TRUE(IsNear(baked.positions[4], {0.5f, 2, 0}));
  renderer->SetBones({character->Trans().FindDescendant("hips"), arm});
  // The arm is destroyed while the renderer still lists it, and baking has to notice that without
  // new bones being set.
  DestroyNow(arm->Object());
  renderer->BakeMesh(baked);
  EXPECT_TRUE(IsNear(baked.positions[4], {0.5f, 2, 0}));
}

TEST_F(ModelFile, BuildsItsNodesRenderersAndClips) {
  GltfWriter file = Figure();
  // Node 1 is the arm. The last key at 1 gives the clip its length, and as the only clip it
  // becomes the default.
  file.AddChannel("wave", 1, "translation", {0, 1}, {{0, 1, 0, 0}, {1, 1, 0, 0}});
  file.SetClipExtras("wave", {{"events", {{{"time", 0.5}, {"name", "OnWaved"}}}}});
  AddFile("models/waving.glb", file.Finish());
  const auto figure = Build(R"({"model": "models/waving"})");
  const auto animation = figure->GetComponent<Animation>();
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->ClipLength("wave"), 1);
  EXPECT_EQ(animation->defaultClip, "wave");
  const auto renderer = figure->GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->Bones().size(), 2);
  EXPECT_EQ(renderer->SharedMaterial()->MainColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(renderer->SharedMesh()->morphs.at(0).name, "grow");
}

TEST_F(ModelFile, KeepsTheMorphChannelsThatAWeightTrackMoves) {
  GltfWriter file = Figure();
  // Adds a second channel, "shrink", as a copy of the first, so that the clip has one channel that
  // moves and one that does not.
  file.Json()["meshes"][0]["primitives"][0]["targets"].push_back(
      file.Json()["meshes"][0]["primitives"][0]["targets"][0]);
  file.Json()["meshes"][0]["extras"]["targetNames"].push_back("shrink");
  // A weight track lists all channels for one key before the next key. Here "grow" goes from 0 to
  // 1 while "shrink" stays at 0.5 in both keys, so only "grow" is left as a track.
  file.AddChannel("grow", 2, "weights", {0, 1}, {{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}, {0.5f, 0, 0, 0}});
  AddFile("models/growing.glb", file.Finish());
  const auto model = Resources().Load<glimmora::Model>("models/growing");
  ASSERT_TRUE(model);
  const auto& tracks = model->Clips().at(0)->tracks;
  ASSERT_EQ(tracks.size(), 1);
  EXPECT_EQ(tracks[0].name, "grow");
  EXPECT_EQ(tracks[0].At(0.5f).x, 0.5f);
}

// Each spoils a sound file in its own way.
struct Spoiling {
  const char* name;
  void (*spoil)(nlohmann::json& tables);
};

// Node 0 is the hips and node 1 the arm. Adding 1 to the hips' children lists the arm twice, and
// giving the arm child 0 closes a loop that would never end if followed. With the joints cut to
// the hips, the upper vertices refer to a joint that is not there.
const Spoiling kSpoilings[] = {
    {"more indices than it holds",
     [](nlohmann::json& t) {
       t["accessors"][t["meshes"][0]["primitives"][0]["indices"].get<int>()]["count"] = 1 << 20;
     }},
    {"accessor beyond its view", [](nlohmann::json& t) { t["accessors"][0]["byteOffset"] = 4000; }},
    {"view beyond its buffer", [](nlohmann::json& t) { t["bufferViews"][0]["byteLength"] = 1 << 24; }},
    {"missing accessor", [](nlohmann::json& t) { t["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 99; }},
    {"node in two places", [](nlohmann::json& t) { t["nodes"][0]["children"].push_back(1); }},
    {"node its own child", [](nlohmann::json& t) { t["nodes"][1]["children"] = {0}; }},
    {"skin without its joints", [](nlohmann::json& t) { t["skins"][0]["joints"] = {0}; }},
    {"wrong kind of positions", [](nlohmann::json& t) { t["accessors"][0]["type"] = "VEC2"; }},
    {"points not triangles", [](nlohmann::json& t) { t["meshes"][0]["primitives"][0]["mode"] = 0; }},
    {"material of the wrong shape", [](nlohmann::json& t) { t["materials"][0]["extras"]["colors"] = 3; }},
    {"unknown shader", [](nlohmann::json& t) { t["materials"][0]["extras"]["shader"] = "Nothing/Here"; }},
};

TEST_F(ModelFile, ThatIsSpoiledIsAnErrorThatNamesIt) {
  for (const auto& [name, spoil] : kSpoilings) {
    GltfWriter file = Figure();
    // The tables are changed before Finish packs them, so the container is sound and the fault
    // must be found in what the tables say.
    spoil(file.Json());
    try {
      // Called directly and not through a load by name, so the ContentError itself reaches the
      // test.
      ImportGltf(Resources(), "models/spoiled.glb", file.Finish());
      ADD_FAILURE() << name << " was taken";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("models/spoiled.glb")) << name;
    }
  }
}

TEST_F(ModelFile, ThatIsCutShortOrDamagedIsAnErrorThatNamesIt) {
  const Bytes whole = Figure().Finish();
  // Starts at 0, so the empty file is among the cuts.
  for (size_t length = 0; length < whole.size(); length += 7) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(ImportGltf(Resources(), "cut.glb", cut), ContentError) << length;
  }
  // Damage anywhere is either found or harmless; it never crashes.
  for (size_t at = 0; at < whole.size(); at += 3) {
    Bytes damaged = whole;
    // Changes four bits of a single byte, in the header, the tables or the vertex data, depending
    // on the position.
    damaged[at] ^= 0x5a;
    try {
      // Returning normally is allowed, since a changed coordinate can still make a valid model. If
      // it throws, it must be a ContentError, as any other exception fails the test.
      ImportGltf(Resources(), "damaged.glb", damaged);
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("damaged.glb"));
    }
  }
}

TEST_F(ModelFile, ThatIsUnsoundIsLoggedByNameAndLeftOut) {
  AddFile("models/broken.glb", "glTF but no more");
  // Building goes on without the model: the file's error is logged once, and the object that names
  // it raises one fault of its own.
  Build(R"({"model": "models/broken"})");
  EXPECT_EQ(Logged("models/broken.glb: is cut short or damaged"), 1);
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("names no usable Model")));
}

}  // namespace
}  // namespace glimmora
