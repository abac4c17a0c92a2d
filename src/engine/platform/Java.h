#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The bridge to the device's Java classes. The game calls them by name, and the device defines them in the same terms.
// Messages from that side to a named object go through the world's `Mailbox`.
namespace glimmora {

// What the Java side throws, also for an unknown class, method or field and for a value of the wrong kind.
class JavaFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaObject;
// Null stands for Java's null. Letting go of it releases the object.
using JavaRef = std::shared_ptr<JavaObject>;

// An argument, an answer or a field.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(const char* text) : mValue(std::string(text)) {}
  JavaValue(std::string_view text) : mValue(std::string(text)) {}
  JavaValue(std::string text) : mValue(std::move(text)) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> JavaValue(Number number) : mValue(number) {}
  template <class Object>
  JavaValue(std::shared_ptr<Object> object) {
    if (object) mValue = JavaRef(std::move(object));
  }
  template <class T>
  JavaValue(const std::optional<T>& value) : JavaValue(value ? JavaValue(*value) : JavaValue()) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }

  // `T` is the very kind that it holds: bool, int, std::int64_t, float, double, std::string or `JavaRef`. Null reads
  // as the empty text and as a null `JavaRef`; `std::optional<std::string>` tells it from the empty text.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return IsNull() ? T() : As<std::string>();
    } else if constexpr (!std::is_void_v<T>) {
      if (const T* value = std::get_if<T>(&mValue)) return *value;
      if (IsNull() && !std::is_arithmetic_v<T>) return T();
      throw JavaFailure("a Java value is not of the expected kind");
    }
  }

 private:
  std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaRef> mValue;
};

using JavaArguments = std::vector<JavaValue>;

// An object with methods and fields by name. A class is one too, whose members are the static ones; and so is a proxy,
// which the game makes under the name of the interface that it implements.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : mClassName(std::move(className)) {}
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  virtual ~JavaObject() = default;

  const std::string& ClassName() const { return mClassName; }

  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) {
    return Invoke(method, {JavaValue(args)...}).template As<Result>();
  }
  template <class T>
  T Get(std::string_view field) const {
    return FieldValue(field).As<T>();
  }

  // Adds a method, whose parameters and result are of the kinds that `JavaValue::As` knows. Methods of one name differ
  // in the number of their parameters; one that takes `const JavaArguments&` takes any number.
  template <class Function>
  void Define(const std::string& method, Function function) {
    DefineTyped(method, std::function(std::move(function)));
  }
  void Set(const std::string& field, JavaValue value) { mFields[field] = std::move(value); }

 private:
  using Method = std::function<JavaValue(const JavaArguments&)>;
  static constexpr int kAnyCount = -1;

  template <class Result, class... Parameters>
  void DefineTyped(const std::string& name, std::function<Result(Parameters...)> function) {
    constexpr bool kTakesAll = (std::is_same_v<Parameters, const JavaArguments&> || ...);
    mMethods[{name, kTakesAll ? kAnyCount : static_cast<int>(sizeof...(Parameters))}] = [=](const JavaArguments& all) {
      const auto call = [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
        return function(Argument<std::remove_cvref_t<Parameters>>(all, kIndex)...);
      };
      if constexpr (std::is_void_v<Result>) {
        call(std::index_sequence_for<Parameters...>());
        return JavaValue();
      } else {
        return JavaValue(call(std::index_sequence_for<Parameters...>()));
      }
    };
  }

  template <class T>
  static T Argument(const JavaArguments& all, size_t index) {
    if constexpr (std::is_same_v<T, JavaArguments>) {
      return all;
    } else {
      return all[index].As<T>();
    }
  }

  JavaValue Invoke(std::string_view method, const JavaArguments& arguments);
  const JavaValue& FieldValue(std::string_view field) const;

  std::string mClassName;
  std::map<std::pair<std::string, int>, Method> mMethods;
  std::map<std::string, JavaValue, std::less<>> mFields;
};

// The static method under which a class defines its constructors.
inline constexpr char kJavaConstructor[] = "new";
// The class whose static field "currentActivity" holds the game's activity.
inline constexpr char kPlayerClass[] = "org.glimmora.player.Player";

// The classes are known to the main thread. Once an object's methods are defined, any thread may call them, as the
// device's own threads do with the game's proxies.

// For the device: the class of that name, which is added when it is new.
JavaObject& DefineJavaClass(const std::string& name);

// Null when there is no such class, which is always so off Android.
JavaRef FindJavaClass(const std::string& name);
// Throws `JavaFailure` when there is none.
JavaRef JavaClass(const std::string& name);

template <class... Args>
JavaRef NewJavaObject(const std::string& className, const Args&... args) {
  return JavaClass(className)->Call<JavaRef>(kJavaConstructor, args...);
}

// Null off Android.
JavaRef CurrentActivity();
// The object, or a `JavaFailure` for null.
JavaObject& NotNull(const JavaRef& object);

}  // namespace glimmora
