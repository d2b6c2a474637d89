// The object model: reference-counted objects, owned through AutoRef and observed through WeakRef.
// Counts are plain integers, because the whole game runs on one thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

// Base of every shared object. Interfaces derive from it virtually, so that an object has one count block.
class IUnknownObject {
public:
    // The counts, shared by an object and its handles. It outlives the object while weak handles remain.
    class TRef {
    public:
        void AddRef() { ++strong_; }
        void Release() {
            if (--strong_ == 0) DeleteObject();
        }
        void AddWeakRef() { ++weak_; }
        void ReleaseWeakRef() {
            if (--weak_ == 0) Free();
        }
        // Hands one strong count to the innermost AutoreleasePool.
        void Autorelease();

        int NumberOfReference() const { return strong_; }
        int WeakNumberOfReference() const { return weak_; }
        // Still true while the object's destructor runs.
        bool HasObject() const { return object_ != nullptr; }

    private:
        friend class IUnknownObject;
        explicit TRef(IUnknownObject* object) : object_(object) {}
        void DeleteObject();
        void Free();

        int strong_ = 1;
        int weak_ = 1;
        IUnknownObject* object_;
    };

    IUnknownObject();
    virtual ~IUnknownObject();
    IUnknownObject(const IUnknownObject&) = delete;
    IUnknownObject& operator=(const IUnknownObject&) = delete;

    void AddRef() const { counter_->AddRef(); }
    void Release() const { counter_->Release(); }
    void Autorelease() const { counter_->Autorelease(); }
    int NumberOfReference() const { return counter_->NumberOfReference(); }
    // The object's serial number.
    int GetHashCode() const { return hashCode_; }
    TRef* CounterBlock() const { return counter_; }

private:
    static inline unsigned hashCount = 0;

    int hashCode_;
    TRef* counter_;
};

template <class T>
class WeakRef;

// What the two handles share: a pointer, and one weak count on the object's block. Handles compare by that block,
// so they keep their identity, and their place in an ordered map, after the object is gone.
template <class T>
class BasicRef {
public:
    // The object exists and its destruction has not begun.
    bool IsAlive() const { return object_ && counter_->NumberOfReference() > 0; }
    IUnknownObject::TRef* CounterBlock() const { return counter_; }

protected:
    BasicRef() = default;
    BasicRef(T* object, IUnknownObject::TRef* counter) : object_(object), counter_(counter) {
        if (counter_) counter_->AddWeakRef();
    }
    BasicRef(const BasicRef& other) : BasicRef(other.object_, other.counter_) {}
    BasicRef(BasicRef&& other) noexcept { Swap(other); }
    ~BasicRef() {
        if (counter_) counter_->ReleaseWeakRef();
    }

    void Swap(BasicRef& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counter_, other.counter_);
    }
    static IUnknownObject::TRef* BlockOf(const IUnknownObject* object) {
        return object ? object->CounterBlock() : nullptr;
    }

    T* object_ = nullptr;
    IUnknownObject::TRef* counter_ = nullptr;
};

template <class T, class U>
bool operator==(const BasicRef<T>& a, const BasicRef<U>& b) {
    return a.CounterBlock() == b.CounterBlock();
}

template <class T, class U>
bool operator<(const BasicRef<T>& a, const BasicRef<U>& b) {
    return std::less<>()(a.CounterBlock(), b.CounterBlock());
}

// The strong handle. Get one from MakeRef (a new object), Retain (a raw pointer) or WeakRef::Lock.
template <class T>
class AutoRef : public BasicRef<T> {
public:
    AutoRef() = default;
    AutoRef(std::nullptr_t) {}
    AutoRef(const AutoRef& other) : AutoRef(other.Get(), other.counter_) {}
    AutoRef(AutoRef&& other) noexcept = default;
    template <class U>
    requires std::convertible_to<U*, T*> AutoRef(const AutoRef<U>& other)
        : AutoRef(other.Get(), other.CounterBlock()) {}
    // Yields null once the object's destruction has begun: a count raised from 0 would delete it twice.
    template <class U>
    requires std::convertible_to<U*, T*> AutoRef(const WeakRef<U>& other)
        : AutoRef(other.IsAlive() ? other.Get() : nullptr, other.CounterBlock()) {}
    ~AutoRef() {
        if (this->IsAlive()) this->counter_->Release();
    }

    // The old object is released last, so its destructor already sees the new value.
    AutoRef& operator=(AutoRef other) noexcept {
        this->Swap(other);
        return *this;
    }

    // Takes over the creation count of an object fresh from `new`.
    static AutoRef Adopt(T* object) { return AutoRef(object, AutoRef::BlockOf(object), Adopting{}); }
    // Adds a count of its own; empty if the object is being destroyed.
    static AutoRef Retain(T* object) {
        IUnknownObject::TRef* counter = AutoRef::BlockOf(object);
        return counter && counter->NumberOfReference() > 0 ? AutoRef(object, counter) : AutoRef();
    }

    T* Get() const { return this->IsAlive() ? this->object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return this->IsAlive(); }
    bool operator==(std::nullptr_t) const { return !this->IsAlive(); }

    void Reset() { *this = nullptr; }
    // Empties the handle but lets the object live until the innermost pool closes.
    void Autorelease() {
        if (this->IsAlive()) this->counter_->Autorelease();
        this->object_ = nullptr;
        Reset();
    }

private:
    struct Adopting {};
    AutoRef(T* object, IUnknownObject::TRef* counter, Adopting) : BasicRef<T>(object, counter) {}
    AutoRef(T* object, IUnknownObject::TRef* counter) : BasicRef<T>(object, counter) {
        if (object) counter->AddRef();
    }
};

// The weak handle. It yields its object until the deletion has finished, so also from within the destructor;
// IsAlive() and Lock() already say no by then.
template <class T>
class WeakRef : public BasicRef<T> {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : BasicRef<T>(object, WeakRef::BlockOf(object)) {}
    WeakRef(const WeakRef&) = default;
    WeakRef(WeakRef&&) noexcept = default;
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const WeakRef<U>& other)
        : BasicRef<T>(other.Get(), other.CounterBlock()) {}
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const AutoRef<U>& other)
        : BasicRef<T>(other.Get(), other.CounterBlock()) {}

    WeakRef& operator=(WeakRef other) noexcept {
        this->Swap(other);
        return *this;
    }

    T* Get() const { return this->object_ && this->counter_->HasObject() ? this->object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    AutoRef<T> Lock() const { return *this; }
    void Reset() { *this = nullptr; }
};

template <class T, class... Args>
AutoRef<T> MakeRef(Args&&... args) {
    return AutoRef<T>::Adopt(new T(std::forward<Args>(args)...));
}

template <class T>
AutoRef<T> Retain(T* object) {
    return AutoRef<T>::Retain(object);
}

template <class T>
void ReleaseAutoRef(AutoRef<T>& handle) {
    handle.Reset();
}

// Converts a handle by run-time type check; empty when the object is gone or is no T.
template <class T>
struct DynamicAutoRef {
    template <class U>
    static AutoRef<T> cast(const AutoRef<U>& handle) {
        return Retain(dynamic_cast<T*>(handle.Get()));
    }
    template <class U>
    static AutoRef<T> cast(const WeakRef<U>& handle) {
        return cast(handle.Lock());
    }
};
