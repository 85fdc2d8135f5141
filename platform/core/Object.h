// Object.h -- base of scene objects and components, and the handles that outlive them.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Anything a handle can point at: a GameObject or a Component.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()), instance_id_(++next_id_) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    // False from the end of the frame in which the object was destroyed.
    bool alive() const { return life_->alive; }
    uint64_t GetInstanceID() const { return instance_id_; }
    const std::shared_ptr<LifeToken>& life_token() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instance_id_;
    static inline uint64_t next_id_ = 0;
};

// A reference to an object or component that reads as empty once the target is destroyed:
// "a destroyed object counts as unset".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->life_token() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};
