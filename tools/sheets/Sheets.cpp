// Photographs dressed characters with the game's renderer, for the contact sheets of the art.
//
//   glimmora-sheets SHOTS.json
//
// The file names the content folder, the picture size and the shots. Each shot dresses one character from the
// catalogue's bundles, poses it and writes one PNG. The dressing rules live with the caller: a shot lists the
// meshes to put on and the material values of each, as the catalogue records give them for one skin.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace glimmora {
namespace {

using Json = nlohmann::json;

constexpr const char* kHeroineTemplate = "Character/heroine";
constexpr const char* kExpansionFile = "expansion/main.1.org.glimmora.game.obb";

Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The member, or an empty object.
const Json& Member(const Json& object, const char* key) {
  static const Json kNone = Json::object();
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

Vec3 ToVec3(const Json& value) { return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}; }

Vec4 ToVec4(const Json& value) {
  Vec4 result{0, 0, 0, 1};
  for (size_t axis = 0; axis < value.size() && axis < 4; ++axis) result[static_cast<int>(axis)] = value[axis];
  return result;
}

// The bundles of the catalogue, each opened once.
class Bundles {
 public:
  explicit Bundles(std::string folder) : mFolder(std::move(folder)) {}

  Bundle& Open(const std::string& path) {
    auto& bundle = mOpened[path];
    if (!bundle) bundle = std::make_shared<Bundle>(path, ReadBytes(mFolder + "/" + path));
    return *bundle;
  }

 private:
  std::string mFolder;
  std::map<std::string, std::shared_ptr<Bundle>> mOpened;
};

// A picture with straight alpha, as a fully painted canvas takes it.
std::shared_ptr<Texture> Premultiplied(const Texture& texture) {
  Image image = texture.Pixels();
  for (Color32& texel : image.texels) {
    const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * texel.a / 255); };
    texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
  }
  return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Material> BuildMaterial(Bundles& bundles, const Json& item) {
  auto material = Material::WithShader(item.at("shader"));
  for (const auto& [property, path] : Member(item, "textures").items()) {
    // A picture of the sheets' own, or a texture of the catalogue.
    const std::string name = path.get<std::string>();
    auto texture = name.ends_with(".png") ? std::make_shared<Texture>(ReadBytes(name), name)
                                          : bundles.Open(name).MainAsset<Texture>();
    if (!texture) throw std::runtime_error(path.get<std::string>() + " holds no texture");
    material->SetTexture(property,
                         Member(item, "premultiplied").contains(property) ? Premultiplied(*texture) : texture);
  }
  for (const auto& [property, value] : Member(item, "colors").items()) {
    material->SetColor(property, Color::From(ToVec4(value)));
  }
  for (const auto& [property, value] : Member(item, "floats").items()) {
    material->SetFloat(property, value.get<float>());
  }
  for (const auto& [property, value] : Member(item, "vectors").items()) {
    material->SetVector(property, ToVec4(value));
  }
  return material;
}

// Puts one item's mesh on the character and binds it to the character's bones by name.
void Wear(Bundles& bundles, const Json& item, Transform& heroine, Transform& character) {
  Bundle& bundle = bundles.Open(item.at("model"));
  const auto model = bundle.Find<Model>(item.value("mesh", "mesh"));
  if (!model) throw std::runtime_error(item.at("model").get<std::string>() + " holds no mesh");
  const auto worn = model->InstantiateMesh(Ref(&heroine));
  std::vector<Ref<Transform>> bones;
  for (const auto& name : item.at("bones")) bones.push_back(character.FindDescendant(name.get<std::string>()));
  auto renderer = worn->GetComponent<SkinnedMeshRenderer>();
  renderer->SetBones(std::move(bones));
  renderer->SetOwnMaterial(BuildMaterial(bundles, item));
}

void SetMorphs(SceneObject& character, const Json& morphs) {
  for (const auto& mesh : character.GetComponentsInChildren<MorphChannels>(Among::All)) {
    for (const auto& [name, weight] : morphs.items()) {
      const bool numbered = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
      mesh->SetWeight(numbered ? std::stoi(name) : mesh->IndexOf(name), weight.get<float>());
    }
  }
}

// A picture that fills the view from behind the character, as a room's background does.
void HangBackdrop(const Json& backdrop, const Camera& camera, PixelSize size) {
  auto wall = SceneObject::Create("backdrop", Ref(&camera.Trans()));
  const float distance = backdrop.value("distance", 8.f);
  wall->Trans().SetLocalPosition({0, 0, distance});
  const auto texture = Resources().Load<Texture>(backdrop.at("texture").get<std::string>());
  if (!texture) throw std::runtime_error("there is no backdrop " + backdrop.at("texture").get<std::string>());
  // Covers the view, cropping the picture's sides or its top and bottom.
  const float viewHeight = 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  const float viewAspect = static_cast<float>(size.width) / static_cast<float>(size.height);
  const float pictureAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  const float height = viewHeight * std::max(1.f, viewAspect / pictureAspect);
  auto renderer = wall->AddComponent<MeshRenderer>();
  renderer->SetQuad({height * pictureAspect, height});
  auto material = Material::WithShader("Unlit/Texture");
  material->SetMainTexture(texture);
  renderer->SetOwnMaterial(material);
}

Image Shoot(Bundles& bundles, const Json& shot, PixelSize size) {
  auto root = SceneObject::Create("character root");
  root->Trans().SetLocalEuler({0, shot.value("yaw", 0.f), 0});
  const auto figure =
      Instantiate(Resources().Load<Template>(shot.value("template", kHeroineTemplate)), Ref(&root->Trans()));
  if (!figure) throw std::runtime_error("there is no such character template");
  const Ref<Transform> character = figure->Trans().FindDescendant("character");
  for (const auto& item : shot.at("items")) Wear(bundles, item, figure->Trans(), *character);
  // Such as her shadow, which lies beside the root bone.
  for (const auto& name : Member(shot, "attach")) {
    if (!Instantiate(Resources().Load<Template>(name.get<std::string>()), Ref(&figure->Trans()))) {
      throw std::runtime_error("there is no template " + name.get<std::string>());
    }
  }

  if (shot.contains("clip")) {
    auto animation = figure->GetComponent<Animation>();
    if (!animation->Play(shot["clip"].get<std::string>(), shot.value("time", 0.f))) {
      throw std::runtime_error("the heroine has no clip " + shot["clip"].get<std::string>());
    }
  }
  // The clip's morph tracks have been applied; the shot's own weights come on top.
  SetMorphs(*figure, Member(shot, "morphs"));

  auto eye = SceneObject::Create("camera");
  auto camera = eye->AddComponent<Camera>();
  const Json& view = shot.at("camera");
  camera->fieldOfView = view.value("fov", 23.f);
  camera->nearPlane = view.value("near", 0.05f);
  const Json& background = Member(shot, "background");
  camera->backgroundColor = background.is_array() ? Color::From(ToVec4(background)) : Color{1, 0.93f, 0.96f, 1};
  eye->Trans().SetPosition(ToVec3(view.at("position")));
  eye->Trans().LookAt(ToVec3(view.at("target")));
  if (shot.contains("backdrop")) HangBackdrop(shot["backdrop"], *camera, size);
  Image picture = camera->Photograph(size.width, size.height);
  DestroyNow(eye);
  DestroyNow(root);
  return picture;
}

int Run(const std::string& shotsFile) {
  const Json plan = Json::parse(ReadBytes(shotsFile));
  const std::string share = plan.at("share");
  const PixelSize size{plan.at("width"), plan.at("height")};
  Window window("sheets", size, WindowMode::Offscreen);
  World world(size.width, size.height);
  RegisterAllComponents();
  Resources().Mount(std::make_shared<FolderSource>(share + "/boot"));
  Resources().Mount(std::make_shared<ZipSource>(share + "/" + kExpansionFile));
  Bundles bundles(share + "/streaming/assetbundles");
  for (const auto& shot : plan.at("shots")) {
    const Image picture = Shoot(bundles, shot, size);
    const Bytes png = EncodePng(picture, PngChannels::Rgb);
    std::ofstream(shot.at("file").get<std::string>(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    world.RunFrame(0);
  }
  return 0;
}

}  // namespace
}  // namespace glimmora

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: glimmora-sheets SHOTS.json\n";
    return 2;
  }
  try {
    return glimmora::Run(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "glimmora-sheets: " << error.what() << "\n";
    return 1;
  }
}
