#pragma once

#include "engine/ui/TextureWidget.h"
#include "engine/ui/TouchListener.h"

// The few pieces of UI that the publisher's bridge knows.
namespace glimmora {

// Marks the top of such a piece of UI; a `CanvasGroup` beside it switches all of it.
class Canvas final : public Component {
 public:
  // Screen pixels to one unit of the UI that it marks.
  float ScaleFactor() const;
};

class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Whether the buttons below it can be clicked.
  bool interactable = true;
  // Whether the colliders below it are touched at all.
  bool blocksPointers = true;
};

class RawImage final : public TextureWidget {};

class CanvasButton final : public Component, public TouchListener {
 public:
  void OnClick() override;

  Event<> onClick;
};

}  // namespace glimmora
