#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

enum class ScreenEdge { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// Makes the object's position count from an edge of the screen. It moves the object once, when it wakes, and takes
// the parent to rest in the middle of the screen.
class Anchor final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnWake() override;

 private:
  ScreenEdge mEdge = ScreenEdge::Center;
};

// Fits the widget on its object to the screen.
class Stretch final : public Component {
 public:
  // The first three set the widget's size when it wakes. `Cover` keeps scaling the object evenly, so that whatever
  // size the widget has leaves no bare edge.
  enum class Fit { Both, Width, Height, Cover };

  void Describe(Fields& fields) override;

 protected:
  void OnWake() override;

 private:
  void Cover();

  Fit mFit = Fit::Both;
};

}  // namespace glimmora
