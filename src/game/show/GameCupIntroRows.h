#pragma once

#include <array>

#include "engine/core/SceneObject.h"

namespace glimmora {

class GameCupSceneManager;
class Label;

// The intro's score rows: a contestant's spa, make-up and dress-up scores fly in one by one, then her total, and all
// fly out to the left. A row moves by the label's parent.
class GameCupIntroRows {
 public:
  enum Row { Spa, MakeUp, Dress, Total, kRowCount };

  // Finds the rows and their background under the UI root.
  void Find(const Transform& uiRoot);
  // Empty texts, hidden rows and background.
  void Hide();
  // The rows of one contestant, from the first row's arrival to the last one's leaving.
  Routine Present(Ref<GameCupSceneManager> host, std::array<float, 3> parts, float total);
  void Forget();
  const std::array<Ref<Label>, kRowCount>& Labels() const { return mCharacterPropertyLabels; }

 private:
  Ref<Transform> RowOf(int row) const;

  std::array<Ref<Label>, kRowCount> mCharacterPropertyLabels;
  Ref<SceneObject> mPropertyBGObj;
};

}  // namespace glimmora
