/*
 * Looks up classes, methods and fields by name in maps that the device's side fills.
 * DefineJavaClass adds to the world's registry, from which FindJavaClass and JavaClass read. Only
 * FindJavaClass answers an unknown name with null; the other lookups throw JavaFailure.
 */
#include "engine/platform/Java.h"

#include "engine/core/World.h"

namespace glimmora {
namespace {

struct JavaClasses {
  std::map<std::string, JavaRef> byName;
};

}  // namespace

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) {
  // An exact count wins over a method that takes any number: two arguments try {method, 2} first,
  // then {method, -1}.
  for (const int count : {static_cast<int>(arguments.size()), kAnyCount}) {
    const auto found = mMethods.find({std::string(method), count});
    if (found != mMethods.end()) return found->second(arguments);
  }
  throw JavaFailure(fmt::format("{} has no method {} for {} arguments", mClassName, method, arguments.size()));
}

const JavaValue& JavaObject::FieldValue(std::string_view field) const {
  const auto found = mFields.find(field);
  if (found == mFields.end()) throw JavaFailure(fmt::format("{} has no field {}", mClassName, field));
  return found->second;
}

JavaObject& DefineJavaClass(const std::string& name) {
  // A new name gets a null entry here, filled below; a known class is returned with the members it
  // has.
  JavaRef& known = Shared<JavaClasses>().byName[name];
  if (!known) known = std::make_shared<JavaObject>(name);
  return *known;
}

JavaRef FindJavaClass(const std::string& name) {
  const auto& classes = Shared<JavaClasses>().byName;
  return classes.contains(name) ? classes.at(name) : nullptr;
}

JavaRef JavaClass(const std::string& name) {
  JavaRef found = FindJavaClass(name);
  if (!found) throw JavaFailure("there is no Java class " + name);
  return found;
}

JavaRef CurrentActivity() {
  const JavaRef player = FindJavaClass(kPlayerClass);
  return player ? player->Get<JavaRef>("currentActivity") : nullptr;
}

JavaObject& NotNull(const JavaRef& object) {
  if (!object) throw JavaFailure("a Java object is null");
  return *object;
}

}  // namespace glimmora
