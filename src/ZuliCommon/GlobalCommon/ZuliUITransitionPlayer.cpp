/*
 * Runs a panel's appear and disappear transitions through Play, which gets the same set of values
 * from both sides with the clips swapped. Play uses the clip if the animation has it, else the
 * supplied routine, else ends at once. A clip finishes through OnMessage and a routine through its
 * callback; both settle the status and raise the event.
 */
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"

namespace glimmora::ZuliCommon::GlobalCommon {

using Status = ZuliUITransitionPlayer::GameUIPanelStatus;

void ZuliUITransitionPlayer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("appearAnimationClip", appearAnimationClip);
  fields.Add("disappearAnimationClip", disappearAnimationClip);
}

void ZuliUITransitionPlayer::Appear() {
  Play({appearAnimationClip, disappearAnimationClip, appearCoroutneFunc, Status::Appear, Status::Show,
        &ZuliUITransitionPlayer::OnAppeared});
}

void ZuliUITransitionPlayer::Disappear() {
  Play({disappearAnimationClip, appearAnimationClip, disappearCoroutneFunc, Status::Disappear, Status::Hide,
        &ZuliUITransitionPlayer::OnDisappeared});
}

void ZuliUITransitionPlayer::Play(const Way& way) {
  // Asking for the state already reached raises its event again without playing anything.
  if (mPanelStatus == way.done) {
    (this->*way.end)();
    return;
  }
  if (mPanelStatus == way.going) return;
  const auto animation = GetComponent<Animation>();
  // Half-way through the opposite transition, start from the mirrored point; from the start when that transition
  // has no clip.
  float start = 0;
  if (mPanelStatus != Status::Hide && mPanelStatus != Status::Show && animation &&
      animation->HasClip(way.oppositeClip)) {
    // An appear clip left at 0.3 makes the disappear clip start at 0.7.
    start = 1 - animation->NormalizedTime(way.oppositeClip);
  }
  if (animation && !way.clip.empty() && animation->HasClip(way.clip)) {
    mPanelStatus = way.going;
    animation->Play(way.clip, start);
  } else if (way.routine) {
    // Set before the routine starts, or an end action called at once would be overwritten.
    mPanelStatus = way.going;
    // Copied because way is the caller's temporary and is gone when a later end arrives.
    const auto end = way.end;
    StartRoutine(way.routine(start, [self = Ref<ZuliUITransitionPlayer>(this), end] {
      if (self) (self.Get()->*end)();
    }));
  } else {
    (this->*way.end)();
  }
}

void ZuliUITransitionPlayer::OnAppeared() {
  // Set before the event, so that handlers already see the panel as shown.
  mPanelStatus = Status::Show;
  onUIAppeared.Raise(*this);
}

void ZuliUITransitionPlayer::OnDisappeared() {
  mPanelStatus = Status::Hide;
  onUIDisappeared.Raise(*this);
}

bool ZuliUITransitionPlayer::OnMessage(std::string_view message, const std::string& /*text*/) {
  if (message == "OnAppeared") {
    OnAppeared();
  } else if (message == "OnDisappeared") {
    OnDisappeared();
  } else {
    return false;
  }
  return true;
}

}  // namespace glimmora::ZuliCommon::GlobalCommon
