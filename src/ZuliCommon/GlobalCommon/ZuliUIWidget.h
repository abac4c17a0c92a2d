#pragma once

#include <memory>

#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "engine/assets/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchListener.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// A button on a UI object: it carries a content record, raises its events with itself, and shows a pressed look.
// While somebody hears its presses, that listener decides on the look; with no listener at all it presses itself.
template <class T>
class ZuliUIWidget : public Component, public TouchListener {
 public:
  using Data = T;

  void OnClick() override { onWidgetClicked.Raise(*this); }
  void OnPress(bool isDown) override {
    if (onWidgetPressed.HasHandlers()) {
      onWidgetPressed.Raise(*this, isDown);
    } else if (!onWidgetClicked.HasHandlers()) {
      SetPressed(isDown);
    }
  }

  virtual void SetPressed(bool pressed) = 0;
  virtual bool Pressed() const = 0;
  virtual void SetDepth(int depth) = 0;
  virtual int Depth() const = 0;

  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields.Add("pixelSnap", pixelSnap);
  }

  Event<ZuliUIWidget&> onWidgetClicked;
  Event<ZuliUIWidget&, bool> onWidgetPressed;
  std::shared_ptr<T> contentData;
  // After a sprite change, the sprite takes its picture's size.
  bool pixelSnap = true;

 protected:
  // On the first frame; an override calls the base first.
  virtual void Init() {}
  virtual void Clean() {}

  void OnStart() override { Init(); }
  void OnDestroy() override { Clean(); }

  // Shows a sprite by name, at its picture's size when snapping.
  void ShowSprite(Sprite& sprite, const std::string& name) const {
    sprite.SetSpriteName(name);
    if (pixelSnap && !name.empty()) sprite.FitToPixels();
  }
};

// A widget whose pressed look can be a larger scale, taken from the scale it had when first pressed so.
template <class T>
class ZuliUIScalingWidget : public ZuliUIWidget<T> {
 public:
  bool Pressed() const override { return mIsPressed; }

  void Describe(Fields& fields) override {
    ZuliUIWidget<T>::Describe(fields);
    fields.Add("selectedScaleRatio", selectedScaleRatio);
  }

  Vec3 selectedScaleRatio{1.1f, 1.1f, 1.1f};

 protected:
  // The resting local scale.
  Vec3 Scale() {
    if (mScale == kZero) mScale = this->Trans().LocalScale();
    return mScale;
  }
  void ShowScale(bool pressed) { this->Trans().SetLocalScale(pressed ? Scale() * selectedScaleRatio : Scale()); }

  bool mIsPressed = false;

 private:
  Vec3 mScale = kZero;
};

// The first active sprite on the object or below it.
inline Ref<Sprite> FindSprite(const Component& owner) { return owner.GetComponentInChildren<Sprite>(); }

}  // namespace glimmora::ZuliCommon::GlobalCommon
