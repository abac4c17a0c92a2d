#pragma once

#include <cstdint>
#include <list>
#include <vector>

namespace glimmora {

// The backdrop carousel's arithmetic, free of widgets and textures so that a test can walk it.
//
// Entries are the backdrop list, navigated as a ring (the last entry's successor is the first). Slots stand left to
// right along x, each bound to one entry; moving the carousel past a limit recycles the slot at that edge to the other
// end, bound to the entry that comes next there. A slot keeps its key for life, so that a caller can mirror it.
class GamePhotoCarousel {
 public:
  using EntryId = std::int32_t;
  using Entries = std::list<EntryId>;

  struct Slot {
    int key = 0;
    float x = 0;
    Entries::iterator entry;
  };

  static constexpr float kSpacing = 2;
  // The rest grid's limits stand this far inside the outermost positions, and the easing aims this far short.
  static constexpr float kLimitInset = 0.0005f;
  // A slot this close to the last limit is recycled too: after a swipe to the right the last slot rests exactly on
  // its limit, where rounding would otherwise keep it and leave the current slot off screen.
  static constexpr float kLastLimitTolerance = 0.001f;
  static constexpr float kEaseDuration = 2;

  // The ring and the current slot, alone at x, bound to the entry at startIndex.
  void Reset(const std::vector<EntryId>& entries, int startIndex, float x);
  // Picture mode on: `count` slots on each side of the current one, and the limits around them.
  void Preload(int count);
  // Picture mode off: only the current slot stays.
  void KeepCurrentOnly();

  Entries::iterator GetNextImageAssetDataNode(Entries::iterator entry);
  Entries::iterator GetPrevImageAssetDataNode(Entries::iterator entry);

  void Move(float delta);

  // Gestures and steps
  void StartDrag();
  void Drag(float delta);
  void EndDrag() { mAllowAlign = true; }
  // Answers whether the swipe moved the carousel (else it only allowed the next one).
  bool Swipe(bool toLeft);
  void SelectNext(bool next);

  // The easing: done, or one frame's step towards the target.
  bool AlignIsDone() const;
  void FinishAlign();
  void AlignStep(float deltaTime);

  // An album picture: a new entry after the current one, shown in the current slot; slots left of it move on one.
  void InsertAfterCurrent(EntryId id);

  const std::list<Slot>& Slots() const { return mSlots; }
  const Entries& EntryRing() const { return mEntries; }
  const Slot* Current() const { return mCurrent == mSlots.end() ? nullptr : &*mCurrent; }
  float FirstLimit() const { return mFirstLimit; }
  float LastLimit() const { return mLastLimit; }
  float Offset() const { return mOffset; }
  float Target() const { return mTarget; }
  bool AllowAlign() const { return mAllowAlign; }
  bool CanSwipe() const { return mCanSwipe; }

 private:
  void StartEase();

  Entries mEntries;
  std::list<Slot> mSlots;
  std::list<Slot>::iterator mCurrent = mSlots.end();
  int mNextKey = 0;
  float mFirstLimit = 0;
  float mLastLimit = 0;
  float mTotalTime = 0;
  float mElapsed = 0;
  float mTarget = 0;
  float mOffset = 0;
  bool mAllowAlign = true;
  bool mCanSwipe = true;
};

}  // namespace glimmora
