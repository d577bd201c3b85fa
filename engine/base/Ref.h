// Counted references. A Ref lives for as long as a Handle holds it; engine thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

private:
    template <class>
    friend class Handle;

    void release();

    int holders_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* object) : object_(object) {
        if (object_) ++object_->holders_;
    }
    Handle(const Handle& other) : Handle(other.object_) {}
    Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}
    ~Handle() {
        if (object_) object_->Ref::release();
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Constructs a T and runs its initialiser; null when that fails.
template <class T, class... Arguments>
Handle<T> make(Arguments&&... arguments) {
    Handle<T> object(new T(std::forward<Arguments>(arguments)...));
    if (!object->init()) return nullptr;
    return object;
}

}  // namespace engine
