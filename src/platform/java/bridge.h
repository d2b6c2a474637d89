// What every bridge to a Java class shares: starting on first use, the methods looked up once, an answer for when the
// class is absent, and the callbacks. A bridge is one JavaBridge at file scope and a line for each operation.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/java.h"
#include "platform/callback_engine.h"
#include "platform/java/class_paths.h"

// Null while there is no host.
inline Engine::Java::Environment* s3eEdkJNIGetEnv() { return Engine::Java::Environment::Current(); }
// False when the class is absent or does not declare them all.
bool RegisterNativeMethods(Engine::Java::Environment* env, const char* classPath,
                           std::span<const Engine::Java::NativeMethod> natives);
// The bridges' trace. It prints nothing, as a class that is absent is no fault.
[[gnu::format(printf, 2, 3)]] inline void s3eEdkJniTrace(const char* /*tag*/, const char* /*format*/, ...) {}

// Runs game code on behalf of a native method, which the host calls outside any autorelease pool.
void RunFromJava(const std::function<void()>& gameCode);

struct JavaMethod {
    const char* name;
    const char* signature;
};

struct JavaBridgeInfo {
    const char* traceName;
    const char* classPath;
    // The instance methods. A class without any is never constructed.
    std::span<const JavaMethod> methods{};
    std::span<const Engine::Java::NativeMethod> natives{};
    // The class that declares the natives, when it is another.
    const char* nativesClassPath = nullptr;
    // Whether a start that failed is tried again at the next use.
    bool retries = true;
};

class JavaBridge {
public:
    explicit JavaBridge(const JavaBridgeInfo& info);
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // Starts the bridge unless it is up. That fails when the class lacks any of the methods or natives.
    int Init();
    bool Available() { return Init() == kS3eSuccess; }
    void Terminate();

    // An operation is named after the Java method that it calls, so `method` is usually __func__.
    //
    // Calls an instance method for its result, which is `failure` when the bridge cannot start.
    template <class Result, class... Args>
    Result Query(std::string_view method, Result failure, const Args&... args) {
        return Available() ? Invoke(method, {Engine::Java::Value(args)...}).template As<Result>() : failure;
    }
    // Calls an instance method without a result; kS3eFailure when the bridge cannot start.
    template <class... Args>
    int Command(std::string_view method, const Args&... args) {
        if (!Available()) return kS3eFailure;
        Invoke(method, {Engine::Java::Value(args)...});
        return kS3eSuccess;
    }
    // Query, for a static method. Its signature follows from the types.
    template <class Result, class... Args>
    Result QueryStatic(std::string_view method, Result failure, const Args&... args) {
        return Available() ? Engine::Java::CallStatic<Result>(info_.classPath, method, args...) : failure;
    }
    // Command, for a static method; it also fails when the class has no such method.
    template <class... Args>
    int CommandStatic(std::string_view method, const Args&... args) {
        std::string signature = "(";
        ((signature += Engine::Java::TypeSignature<Args>()), ...);
        return InvokeStatic(method, signature + ")V", {Engine::Java::Value(args)...});
    }

    // Both fail when the bridge cannot start. Go through Callbacks() to register regardless.
    int Register(int id, s3eCallback function, void* userData);
    int UnRegister(int id, s3eCallback function);
    s3eCallbackEngine& Callbacks() { return callbacks_; }
    // For the native methods: calls the id's callbacks inside an autorelease pool.
    void Fire(int id, const void* systemData = nullptr);

    // Takes every bridge back to before its first use, without callbacks.
    static void ResetAll();

private:
    bool Start();
    Engine::Java::Value Invoke(std::string_view method, const std::vector<Engine::Java::Value>& arguments);
    int InvokeStatic(std::string_view method, const std::string& signature,
                     const std::vector<Engine::Java::Value>& arguments);

    JavaBridgeInfo info_;
    // Set while the bridge is up. The host owns its classes, so a bridge goes down with it.
    std::weak_ptr<Engine::Java::Class> class_;
    std::vector<Engine::Java::Method> methods_;
    bool gaveUp_ = false;
    s3eCallbackEngine callbacks_;
};
