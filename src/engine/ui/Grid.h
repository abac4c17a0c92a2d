#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Lays its active children out in lines from left to right and from the top down, the first at its origin. It does so
// when it starts, and later when asked.
class Grid final : public Component {
 public:
  void Reposition();
  // At the end of this frame, or of the first one in which the grid is active.
  void RepositionLater() { mStale = true; }
  void Describe(Fields& fields) override;

  float cellWidth = 120;
  float cellHeight = 120;
  // 0 for one endless line.
  int maxPerLine = 0;
  // Ignoring case, with "_" before every letter and digit.
  bool sortByName = false;
  // Puts the middle of all cells at the origin instead.
  bool centered = false;

 protected:
  void OnWake() override { RunDuring(Phase::Layout, &Grid::CatchUpLayout); }

 private:
  void CatchUpLayout();

  bool mStale = true;
};

}  // namespace glimmora
