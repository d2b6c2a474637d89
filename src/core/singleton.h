// Global services. Each is created by Initialize() in the fixed order of start-up and released at teardown.
#pragma once

#include "core/ref.h"

template <class T>
class SingletonBaseCondition {
public:
    static inline constinit AutoRef<T> instance;

    // Null before Initialize() and from the moment the service is released.
    static T* Instance() { return instance.Get(); }
};

template <class T>
class SingletonBase : public SingletonBaseCondition<T> {
public:
    // Releases the previous instance before it creates the next.
    static void Initialize() {
        Terminate();
        SingletonBaseCondition<T>::instance = MakeRef<T>();
    }
    static void Terminate() { ReleaseAutoRef(SingletonBaseCondition<T>::instance); }
};
