#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUISpriteButton.h"
#include "ZuliCommon/GlobalCommon/ZuliUISwitchSpriteButton.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// A widget known by a text.
class IZuliUIStringIdentifier {
 public:
  virtual ~IZuliUIStringIdentifier() = default;
  virtual const std::string& StringIdentifier() const = 0;
  virtual void SetStringIdentifier(std::string identifier) = 0;
};

// Adds a text identifier to a button family.
template <class Button>
class ZuliUIWithStringID : public Button, public IZuliUIStringIdentifier {
 public:
  const std::string& StringIdentifier() const override { return stringId; }
  void SetStringIdentifier(std::string identifier) override { stringId = std::move(identifier); }

  void Describe(Fields& fields) override {
    Button::Describe(fields);
    fields.Add("stringId", stringId);
  }

  std::string stringId;
};

class ZuliUISpriteButtonWithStringID : public ZuliUIWithStringID<ZuliUISpriteButton> {};
class ZuliUISwitchSpriteButtonWithStringID : public ZuliUIWithStringID<ZuliUISwitchSpriteButton> {};

// A button that can be locked: grey, with its lock sprite shown, and refusing presses but not releases.
template <class Button>
class ZuliUILockable : public Button {
 public:
  bool IsLocked() const { return mIsLocked; }
  void SetIsLocked(bool locked) {
    mIsLocked = locked;
    if (const auto sprite = this->Target()) sprite->SetTint(locked ? kLockedTint : kWhite);
    if (const auto lock = LockSprite()) lock->SetEnabled(locked);
  }
  void SetPressed(bool pressed) override {
    if (mIsLocked && pressed) return;
    Button::SetPressed(pressed);
  }
  // The first sprite below the first child that holds one.
  Ref<Sprite> LockSprite() {
    for (int index = 0; !lockSprite && index < this->Trans().ChildCount(); ++index) {
      lockSprite = this->Trans().Child(index)->Object().template GetComponentInChildren<Sprite>();
    }
    return lockSprite;
  }

  void Describe(Fields& fields) override {
    Button::Describe(fields);
    fields.Add("lockSprite", lockSprite);
  }

  Ref<Sprite> lockSprite;

 protected:
  static constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

  bool mIsLocked = false;
};

class ZuliUILockSpriteButtonWithStringID : public ZuliUILockable<ZuliUISpriteButtonWithStringID> {};

class ZuliUILockSwitchSpriteButtonWithStringID : public ZuliUILockable<ZuliUISwitchSpriteButtonWithStringID> {
 public:
  // A locked switch can still be switched off.
  void SetIsOn(bool on) override {
    if (mIsLocked && on) return;
    ZuliUILockable::SetIsOn(on);
  }
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
