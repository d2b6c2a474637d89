/*
 * Carries calls both ways between the game and the installed classes. Calls from the game look up
 * class and method and run at once; calls back are queued under a lock and run when the director
 * delivers them at the start of a frame. Natives are matched against the class's declarations
 * before they are registered.
 */
#include "engine/java.h"

#include <algorithm>

#include "engine/director.h"

namespace Engine::Java {
namespace {

// Array marks are skipped and an object type counts once: "(I[BLjava/lang/String;)V" gives 3, for
// I, [B and the string.
size_t CountParameters(std::string_view signature) {
    size_t count = 0;
    for (size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        if (signature[i] == '[') continue;
        // Without a closing ';' find() returns npos, which ++i would wrap to 0, starting the scan
        // again; the clamp ends the loop instead.
        if (signature[i] == 'L') i = std::min(signature.find(';', i), signature.size());
        ++count;
    }
    return count;
}

}  // namespace

const Value& Object::Field(std::string_view name) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const Value kAbsent;
    const auto field = fields.find(name);
    return field == fields.end() ? kAbsent : field->second;
}

void Class::Define(MethodKind kind, std::string name, std::string signature, Method method) {
    methods_.push_back({kind, std::move(name), std::move(signature), std::move(method)});
}

Method Class::FindMethod(MethodKind kind, std::string_view name, std::string_view signature) {
    const auto found = std::ranges::find_if(methods_, [&](const Definition& definition) {
        return definition.kind == kind && definition.name == name && definition.signature == signature;
    });
    // The first match wins, so defining the same method again does not replace it.
    return found == methods_.end() ? Method() : found->method;
}

void Class::DeclareNative(std::string name, std::string signature) {
    // Keyed by name alone: a second signature for a name replaces the first, so natives cannot be
    // overloaded.
    declaredNatives_.insert_or_assign(std::move(name), std::move(signature));
}

bool Class::DeclaresNative(std::string_view name, std::string_view signature) const {
    const auto declared = declaredNatives_.find(name);
    return declared != declaredNatives_.end() && declared->second == signature;
}

bool Class::RegisterNatives(std::span<const NativeMethod> natives) {
    const auto isDeclared = [this](const NativeMethod& native) {
        return DeclaresNative(native.name, native.signature);
    };
    if (!std::ranges::all_of(natives, isDeclared)) return false;
    // Copies only the pointers to name and signature. The signature text must stay valid, as it is
    // read again at each delivery.
    for (const NativeMethod& native : natives) natives_.insert_or_assign(native.name, native);
    return true;
}

void Class::CallNative(std::string name, std::vector<Value> arguments) {
    const std::lock_guard lock(queueLock_);
    queue_.push_back({std::move(name), std::move(arguments)});
}

void Class::DeliverNativeCalls() {
    std::vector<Call> calls;
    {
        const std::lock_guard lock(queueLock_);
        // Taking the queue out lets the callbacks run without the lock. One that calls
        // CallNative() does not deadlock, and its call waits for the next delivery.
        calls.swap(queue_);
    }
    for (Call& call : calls) {
        const auto native = natives_.find(call.name);
        if (native == natives_.end()) continue;
        // Missing arguments become null values and surplus ones are dropped, so a function can
        // index all that its signature names.
        call.arguments.resize(CountParameters(native->second.signature));
        native->second.function(call.arguments);
    }
}

Environment* Environment::Current() { return Director::Instance() ? &Director::Instance()->GetJava() : nullptr; }

void Environment::Install(const std::string& path, std::shared_ptr<Class> javaClass) {
    classes_[path] = std::move(javaClass);
}

std::shared_ptr<Class> Environment::FindClass(std::string_view path) const {
    const auto found = classes_.find(path);
    return found == classes_.end() ? nullptr : found->second;
}

void Environment::DeliverNativeCalls() {
    for (const auto& [path, javaClass] : classes_) {
        // Installing null leaves an entry with no class behind it.
        if (javaClass) javaClass->DeliverNativeCalls();
    }
}

Value CallStaticMethod(std::string_view path, std::string_view name, std::string_view signature, Arguments arguments) {
    // Holding the shared pointer keeps the class alive during the call, even if the method
    // installs another under the same path.
    const auto javaClass = Environment::Current() ? Environment::Current()->FindClass(path) : nullptr;
    const Method method = javaClass ? javaClass->FindMethod(MethodKind::Static, name, signature) : Method();
    return method ? method(arguments) : Value();
}

}  // namespace Engine::Java
