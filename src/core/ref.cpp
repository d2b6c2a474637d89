#include "core/ref.h"

#include "core/autorelease_pool.h"

IUnknownObject::IUnknownObject() : hashCode_(static_cast<int>(hashCount++)), counter_(new TRef(this)) {}

IUnknownObject::~IUnknownObject() {
    // Done here, not in DeleteObject, so that handles also notice an object that lived on the stack.
    counter_->strong_ = 0;
    counter_->object_ = nullptr;
    counter_->ReleaseWeakRef();
}

void IUnknownObject::TRef::DeleteObject() { delete object_; }

void IUnknownObject::TRef::Free() { delete this; }

void IUnknownObject::TRef::Autorelease() { AutoreleasePool::Innermost().Push(object_); }
