/*
 * Finds out once a frame which colliders touch which triggers, and tells both sides of each
 * change. Update gathers the contacts anew, compares them with the last frame's and raises the
 * differences, leaves before enters. A collider that has jumped away, was disabled or lost its
 * body is missing from the new list, and that alone reports it as left.
 */
#include "engine/physics/KinematicBody.h"

#include <algorithm>

#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"

namespace glimmora {
namespace {

struct Contact {
  Ref<Collider> trigger;
  Ref<Collider> visitor;

  bool operator==(const Contact&) const = default;
};

// Compares the boxes around both shapes in the trigger's own space. Flat boxes in one plane overlap.
bool Overlap(const Collider& trigger, const Collider& visitor) {
  constexpr float kMargin = 0.001f;
  const Bounds own = trigger.LocalBounds();
  const Bounds other =
      visitor.LocalBounds().Transformed(trigger.Trans().WorldToLocal() * visitor.Trans().LocalToWorld());
  // Centres 2 apart with sizes 1 and 3 give a gap of 0 on that axis, which counts as touching.
  const Vec3 gap = glm::abs(own.center - other.center) - (own.size + other.size) / 2.f;
  return gap.x <= kMargin && gap.y <= kMargin && gap.z <= kMargin;
}

std::vector<Contact> FindContacts() {
  std::vector<Contact> contacts;
  for (const KinematicBody* body : Roster<KinematicBody>::Members()) {
    for (const auto& visitor : body->Object().GetComponents<Collider>()) {
      for (Collider* trigger : Roster<Collider>::Members()) {
        // A trigger ignores the colliders of its own object, which would otherwise keep touching
        // it.
        const bool watches = trigger->isTrigger && &trigger->Object() != &body->Object();
        if (watches && visitor->IsActiveAndEnabled() && Overlap(*trigger, *visitor))
          contacts.push_back({trigger, visitor});
      }
    }
  }
  return contacts;
}

// Tells both sides of each contact that is in `contacts` and not in `others`.
void Report(const std::vector<Contact>& contacts, const std::vector<Contact>& others,
            Event<Ref<Collider>> Collider::*event) {
  for (const Contact& contact : contacts) {
    if (std::ranges::count(others, contact) > 0) continue;
    if (contact.trigger) (*contact.trigger.*event).Raise(contact.visitor);
    // Tested only now, since the listeners just called may have destroyed it.
    if (contact.visitor) (*contact.visitor.*event).Raise(contact.trigger);
  }
}

struct TriggerWatch : Tracked {
  TriggerWatch() { World::Current().During(Phase::Triggers).Add(this, &TriggerWatch::Update); }

  void Update() {
    const auto before = std::exchange(contacts, FindContacts());
    Report(before, contacts, &Collider::onTriggerLeave);
    Report(contacts, before, &Collider::onTriggerEnter);
  }

  std::vector<Contact> contacts;
};

}  // namespace

void KinematicBody::OnEnable() {
  Shared<TriggerWatch>();
  Roster<KinematicBody>::Join(this);
}

void KinematicBody::OnDisable() { Roster<KinematicBody>::Leave(this); }

}  // namespace glimmora
