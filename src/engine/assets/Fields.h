#pragma once

#include <functional>

#include "engine/assets/Field.h"

namespace glimmora {

// The fields of one component by name, as its `Describe` lists them.
// Templates set them; clips can drive those that are numbers, flags, vectors or colours.
class Fields {
 public:
  // Takes a value with as many leading numbers as the field has.
  using Driver = std::function<void(Vec4)>;

  explicit Fields(Component& component);

  template <class T>
  void Add(std::string_view name, T& member) {
    AddSetter<T>(name, [&member](T value) { member = std::move(value); });
  }
  // A field that is set through a member function.
  template <class Owner, class Base, class Value>
  void Add(std::string_view name, Owner* owner, void (Base::*setter)(Value)) {
    using T = std::remove_cvref_t<Value>;
    AddSetter<T>(name, [owner, setter](T value) { (owner->*setter)(std::move(value)); });
  }
  // A field that the component reads in its own way.
  void AddReader(std::string_view name, std::function<void(const Field&)> read) {
    mEntries.push_back({name, std::move(read), nullptr});
  }

  // Sets the fields that `values` names, in its order.
  void Set(const Field& values) const;
  // Empty when there is no such field or a clip cannot drive it.
  Driver DriverOf(std::string_view name) const;

 private:
  struct Entry {
    std::string_view name;
    std::function<void(const Field&)> read;
    Driver drive;
  };

  template <class T, class Setter>
  void AddSetter(std::string_view name, Setter set) {
    AddReader(name, [set](const Field& field) { set(field.As<T>()); });
    if constexpr (std::is_same_v<T, Color>) {
      mEntries.back().drive = [set](Vec4 value) { set(Color::From(value)); };
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
      mEntries.back().drive = [set](Vec4 value) { set(T(value)); };
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool>) {
      mEntries.back().drive = [set](Vec4 value) { set(static_cast<T>(value.x)); };
    }
  }
  const Entry* Find(std::string_view name) const;

  std::vector<Entry> mEntries;
};

}  // namespace glimmora
