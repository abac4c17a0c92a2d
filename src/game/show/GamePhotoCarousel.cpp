/*
 * Keeps a row of evenly spaced slots over a ring of entries and eases it from one entry to the
 * next. Reset makes the current slot, and Preload adds its neighbours and the limits that Move
 * recycles against. Gestures change the offset or the target, and AlignStep turns the gap between
 * the two into calls of Move.
 */
#include "game/show/GamePhotoCarousel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace glimmora {

void GamePhotoCarousel::Reset(const std::vector<EntryId>& entries, int startIndex, float x) {
  mEntries.assign(entries.begin(), entries.end());
  mSlots.clear();
  auto start = mEntries.end();
  if (startIndex >= 0 && startIndex < static_cast<int>(mEntries.size()))
    start = std::next(mEntries.begin(), startIndex);
  // Keys start over here, so a caller that mirrors slots by key has to drop its old ones before a
  // reset.
  mNextKey = 0;
  mSlots.push_back({mNextKey++, x, start});
  mCurrent = mSlots.begin();
  mOffset = mTarget = mElapsed = mTotalTime = 0;
}

// The end iterator stands for "no entry": from there the walk enters the ring at its first entry,
// and an empty ring gives it back again.
GamePhotoCarousel::Entries::iterator GamePhotoCarousel::GetNextImageAssetDataNode(Entries::iterator entry) {
  if (mEntries.empty()) return mEntries.end();
  if (entry == mEntries.end()) return mEntries.begin();
  ++entry;
  return entry == mEntries.end() ? mEntries.begin() : entry;
}

GamePhotoCarousel::Entries::iterator GamePhotoCarousel::GetPrevImageAssetDataNode(Entries::iterator entry) {
  if (mEntries.empty()) return mEntries.end();
  if (entry == mEntries.begin() || entry == mEntries.end()) return std::prev(mEntries.end());
  return std::prev(entry);
}

void GamePhotoCarousel::Preload(int count) {
  if (mCurrent == mSlots.end()) return;
  count = std::max(count, 0);
  // Expects the current slot alone. With x0 at 0 and a count of 1, slots stand at -2, 0 and 2 and
  // the limits at -3.9995 and 3.9995, so a move by one whole spacing recycles one slot.
  const float x0 = mCurrent->x;
  const float bound = kSpacing * static_cast<float>(count + 1);
  mFirstLimit = x0 - bound + kLimitInset;
  mLastLimit = x0 + bound - kLimitInset;
  for (int i = 0; i < count; ++i) {
    mSlots.push_front({mNextKey++, mSlots.front().x - kSpacing, GetPrevImageAssetDataNode(mSlots.front().entry)});
  }
  for (int i = 0; i < count; ++i) {
    mSlots.push_back({mNextKey++, mSlots.back().x + kSpacing, GetNextImageAssetDataNode(mSlots.back().entry)});
  }
  mElapsed = mTarget = mOffset = 0;
}

void GamePhotoCarousel::KeepCurrentOnly() {
  if (mCurrent == mSlots.end()) return;
  mSlots.erase(mSlots.begin(), mCurrent);
  mSlots.erase(std::next(mCurrent), mSlots.end());
  // Gestures still reach the hidden slot; limits of its own recycle it in place, so that it never rests a view away.
  mFirstLimit = mCurrent->x - kSpacing + kLimitInset;
  mLastLimit = mCurrent->x + kSpacing - kLimitInset;
}

void GamePhotoCarousel::Move(float delta) {
  if (mSlots.empty()) return;
  for (Slot& slot : mSlots) slot.x += delta;
  while (mSlots.front().x < mFirstLimit) {
    const bool wasCurrent = mCurrent == mSlots.begin();
    Slot slot = mSlots.front();
    slot.entry = GetNextImageAssetDataNode(mSlots.back().entry);
    slot.x = mSlots.back().x + kSpacing;
    mSlots.pop_front();
    mSlots.push_back(slot);
    // Popping the node invalidated mCurrent if it pointed there, so it is set to the copy first.
    // The step after it moves the selection one slot on, which keeps the current slot in the
    // middle.
    if (wasCurrent) mCurrent = std::prev(mSlots.end());
    if (std::next(mCurrent) != mSlots.end()) ++mCurrent;
    if (mSlots.size() == 1) break;
  }
  while (mSlots.back().x > mLastLimit - kLastLimitTolerance) {
    const bool wasCurrent = std::next(mCurrent) == mSlots.end();
    Slot slot = mSlots.back();
    slot.entry = GetPrevImageAssetDataNode(mSlots.front().entry);
    slot.x = mSlots.front().x - kSpacing;
    mSlots.pop_back();
    mSlots.push_front(slot);
    if (wasCurrent) mCurrent = mSlots.begin();
    if (mCurrent != mSlots.begin()) --mCurrent;
    if (mSlots.size() == 1) break;
  }
}

void GamePhotoCarousel::StartEase() {
  mTotalTime = kEaseDuration;
  mElapsed = 0;
}

void GamePhotoCarousel::StartDrag() {
  mAllowAlign = false;
  mCanSwipe = true;
  StartEase();
}

void GamePhotoCarousel::Drag(float delta) {
  mOffset += delta;
  Move(delta);
  // Past half a spacing the neighbour wins: a drag of 1.2 leaves the offset at -0.8, so easing to
  // 0 carries the row on by 0.8 instead of back. The swipe that may follow is then held off, or it
  // would add a second step.
  if (mOffset >= kSpacing * 0.5f) {
    mOffset -= kSpacing;
    mCanSwipe = false;
  } else if (mOffset <= -kSpacing * 0.5f) {
    mOffset += kSpacing;
    mCanSwipe = false;
  }
}

bool GamePhotoCarousel::Swipe(bool toLeft) {
  if (!mCanSwipe) {
    mCanSwipe = true;
    return false;
  }
  mOffset += toLeft ? kSpacing : -kSpacing;
  StartEase();
  return true;
}

void GamePhotoCarousel::SelectNext(bool next) {
  mTarget += next ? kSpacing : -kSpacing;
  StartEase();
}

bool GamePhotoCarousel::AlignIsDone() const {
  const float scale = std::max(std::fabs(mOffset), std::fabs(mTarget));
  return std::fabs(mTarget - mOffset) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
}

void GamePhotoCarousel::FinishAlign() { mTotalTime = mElapsed = mOffset = mTarget = 0; }

void GamePhotoCarousel::AlignStep(float deltaTime) {
  mElapsed += deltaTime;
  // The share applies to the gap still left, not to the whole way, so the steps build on each
  // other; without a total time the row jumps straight to its goal.
  const float progress = mTotalTime > 0 ? std::clamp(mElapsed / mTotalTime, 0.f, 1.f) : 1.f;
  const float next = mOffset + (mTarget - kLimitInset - mOffset) * progress;
  Move(next - mOffset);
  mOffset = next;
}

void GamePhotoCarousel::InsertAfterCurrent(EntryId id) {
  if (mCurrent == mSlots.end()) return;
  // With entries A, B, C and B current, the left slot goes from A to B and the current one shows
  // the new entry, so the row reads B, new, C. List iterators held by other slots survive the
  // insertion.
  for (auto slot = mSlots.begin(); slot != mCurrent; ++slot) slot->entry = GetNextImageAssetDataNode(slot->entry);
  auto at = mCurrent->entry == mEntries.end() ? mEntries.end() : std::next(mCurrent->entry);
  mCurrent->entry = mEntries.insert(at, id);
}

}  // namespace glimmora
