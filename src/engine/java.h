// The Java call layer: classes found by path, methods by name and signature, as the platform's bridges expect.
// Behind it stand C++ classes that the host installs; a service whose class is not installed is absent.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Java {

struct Object;
using ObjectRef = std::shared_ptr<const Object>;
using ObjectArray = std::vector<ObjectRef>;
using ByteArray = std::vector<uint8_t>;
using IntArray = std::vector<int>;

// An argument, a result or a field. The empty value stands for null, and for the result of a void method.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(long value) : data_(int64_t{value}) {}
    Value(long long value) : data_(int64_t{value}) {}
    Value(float value) : data_(value) {}
    Value(const char* text) : data_(text ? Data(std::string(text)) : Data()) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(ByteArray bytes) : data_(std::move(bytes)) {}
    Value(IntArray numbers) : data_(std::move(numbers)) {}
    Value(ObjectRef object) : data_(object ? Data(std::move(object)) : Data()) {}
    Value(ObjectArray objects) : data_(std::move(objects)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    // Null when the value is of another type.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&data_);
    }
    // Zero, false or empty when the value is of another type.
    template <class T>
    T As() const {
        return GetIf<T>() ? *GetIf<T>() : T();
    }
    // Null for a null string.
    const char* CString() const { return GetIf<std::string>() ? GetIf<std::string>()->c_str() : nullptr; }

    bool operator==(const Value&) const = default;

private:
    using Data = std::variant<std::monostate, bool, int, int64_t, float, std::string, ByteArray, IntArray, ObjectRef,
                              ObjectArray>;
    Data data_;
};

// A record that the Java side hands to a callback.
struct Object {
    std::map<std::string, Value, std::less<>> fields;

    // The empty value when there is no such field.
    const Value& Field(std::string_view name) const;
};

using Arguments = std::span<const Value>;
using Method = std::function<Value(Arguments)>;
enum class MethodKind { Instance, Static };

// A function of ours that the Java side calls. It gets as many arguments as its signature has, at the start of a
// frame (also while the director is paused), outside any autorelease pool.
struct NativeMethod {
    const char* name;
    const char* signature;
    void (*function)(Arguments);
};

// No bridge makes more than one object of its class, so a class also holds the state of that one instance; it is
// constructed by calling the instance method "<init>" "()V".
class Class {
public:
    virtual ~Class() = default;

    // Empty when the class has no such method.
    virtual Method FindMethod(MethodKind kind, std::string_view name, std::string_view signature);
    // False, and nothing registered, unless the class declares them all.
    bool RegisterNatives(std::span<const NativeMethod> natives);

    // The Java side calling back. Any thread may; the call is queued for the frame thread.
    void CallNative(std::string name, std::vector<Value> arguments = {});
    void DeliverNativeCalls();

protected:
    void Define(MethodKind kind, std::string name, std::string signature, Method method);
    void DeclareNative(std::string name, std::string signature);
    virtual bool DeclaresNative(std::string_view name, std::string_view signature) const;

private:
    struct Definition {
        MethodKind kind;
        std::string name;
        std::string signature;
        Method method;
    };
    struct Call {
        std::string name;
        std::vector<Value> arguments;
    };

    std::vector<Definition> methods_;
    std::map<std::string, std::string, std::less<>> declaredNatives_;
    std::map<std::string, NativeMethod, std::less<>> natives_;
    std::mutex queueLock_;
    std::vector<Call> queue_;
};

class Environment {
public:
    // The director's, or null when there is none.
    static Environment* Current();

    // Replaces what was installed under that path; null makes the class absent.
    void Install(const std::string& path, std::shared_ptr<Class> javaClass);
    std::shared_ptr<Class> FindClass(std::string_view path) const;
    void DeliverNativeCalls();

private:
    std::map<std::string, std::shared_ptr<Class>, std::less<>> classes_;
};

// The engine's own support class: the static methods isCutoutEnabled "()Z" and getSafeInsets "()[I".
inline constexpr char kEngineSupportClass[] = "org/quorvath/engine/Support";

template <class T>
constexpr std::string_view TypeSignature() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int>)
        return "I";
    else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>)
        return "J";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, IntArray>)
        return "[I";
    else if constexpr (std::is_same_v<T, ByteArray>)
        return "[B";
    else {
        static_assert(std::is_convertible_v<T, std::string>, "no Java type for this");
        return "Ljava/lang/String;";
    }
}

// The empty value when the class or the method is absent.
Value CallStaticMethod(std::string_view path, std::string_view name, std::string_view signature, Arguments arguments);

// Derives the signature from the types. Gives zero, false or empty when the class or the method is absent.
template <class Result = void, class... Args>
Result CallStatic(std::string_view path, std::string_view name, const Args&... args) {
    std::string signature = "(";
    ((signature += TypeSignature<Args>()), ...);
    (signature += ')') += TypeSignature<Result>();
    const Value result = CallStaticMethod(path, name, signature, std::vector<Value>{Value(args)...});
    if constexpr (!std::is_void_v<Result>) return result.template As<Result>();
}

}  // namespace Engine::Java
