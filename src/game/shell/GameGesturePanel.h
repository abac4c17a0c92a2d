#pragma once

#include <map>
#include <optional>

#include "ZuliCommon/SceneManagement/ZuliGestureType.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// The strip of gesture hints: one icon for each kind of gesture, of which those shown line up from the left.
class GameGesturePanel final : public Component {
 public:
  static constexpr float kMoveSeconds = 1;

  // Hides every icon, then shows and lays out those of the listed types; `None` and unknown types are skipped.
  void ResetShowedGestureTypes(const std::vector<ZuliGestureType>& types);
  // Hides a shown icon and closes the gap; nothing for one that does not show.
  void HideGestureIcon(ZuliGestureType type);
  const std::map<ZuliGestureType, Ref<SceneObject>>& GestureIconMaps();

  void Describe(Fields& fields) override;

  // Index-paired: the kind of each icon, and the icons in the order of the layout.
  std::vector<ZuliGestureType> gestureTypes;
  std::vector<Ref<SceneObject>> gestureIconTranses;
  float gestureIconSpacing = 110;

 private:
  void LayOut();
  static Routine MoveGestureIcon(Ref<Transform> icon, Vec3 target);

  std::optional<std::map<ZuliGestureType, Ref<SceneObject>>> mGestureIconMaps;
};

}  // namespace glimmora
