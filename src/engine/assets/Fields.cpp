/*
 * Maps JSON members to a component's setters by name; the component lists its own fields while
 * this is constructed, and each look-up then scans that list.
 */
#include "engine/assets/Fields.h"

namespace glimmora {

Fields::Fields(Component& component) {
  // Added ahead of the component's own list, so Find meets this entry first.
  Add("enabled", &component, &Component::SetEnabled);
  component.Describe(*this);
}

void Fields::Set(const Field& values) const {
  for (const auto& [name, value] : values.Members()) {
    const Entry* entry = Find(name);
    if (!entry) value.Fail("is no field of this component");
    entry->read(value);
  }
}

Fields::Driver Fields::DriverOf(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->drive : nullptr;
}

const Fields::Entry* Fields::Find(std::string_view name) const {
  for (const Entry& entry : mEntries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace glimmora
