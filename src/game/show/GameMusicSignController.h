#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class Collider;
class GameCupSceneManager;
class Sprite;

// One sign of the contest's lane. Rolled, it waits at the lane's start in the contest's queue; released, it slides
// along its own x axis at the contest's lane speed until the lane's end, tagged "SignCheck", rolls it again.
class GameMusicSignController final : public Component {
 public:
  static constexpr char kLaneEndTag[] = "SignCheck";
  static constexpr Vec3 kStartPosition{-750, 65, 0};

  const std::string& SignTypeName() const { return mSignTypeName; }
  bool IsStartMove() const { return mIsStartMove; }
  void SetIsStartMove(bool moving) { mIsStartMove = moving; }

  // Back to the start with a new kind, and into the queue.
  void SetSignType();
  // After a tap.
  void ChangeSign();
  // Stops and waits at the start, keeping its kind.
  void Park();

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void OnTriggerEnter(Ref<Collider> other);

  std::string mSignTypeName;
  Ref<GameCupSceneManager> mCupController;
  Ref<Sprite> mSignSprite;
  Ref<Collider> mCollider;
  bool mIsStartMove = false;
};

// The trigger at the lane's centre: it remembers the sign that entered last while any sign is inside.
class GameCenterColliderCheck final : public Component {
 public:
  Ref<GameMusicSignController> SignController() const { return mSignController; }
  int ColliderNum() const { return mColliderNum; }
  void Forget() { mSignController = nullptr; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnEnter(Ref<Collider> other);
  void OnLeave(Ref<Collider> other);

  Ref<GameMusicSignController> mSignController;
  Ref<Collider> mCollider;
  int mColliderNum = 0;
};

}  // namespace glimmora
