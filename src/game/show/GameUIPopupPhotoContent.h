#pragma once

#include <memory>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Texture;
class TextureWidget;

// The photo view of the preview popup: it takes the photo's aspect ratio, and its border follows.
class GameUIPopupPhotoContent final : public Component {
 public:
  void SetTextureContent(std::shared_ptr<Texture> texture);
  void StretchPopup(float pStretchRatio);
  void Describe(Fields& fields) override;

  Ref<SceneObject> photoBackground;

 private:
  Ref<TextureWidget> mUITexture;
};

}  // namespace glimmora
