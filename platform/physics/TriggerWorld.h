// TriggerWorld.h -- the colliders of one kind (3D or 2D) and their trigger contacts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

// Each step resolves every member into world space, finds the overlapping pairs (a sort and
// sweep along x, then the exact test), compares them with the previous step and reports:
// first every exit, then every enter, then a stay for every pair touching now (including
// the pairs that entered in this step). Within each group pairs go in the order the colliders
// joined the world; each pair reports to the components of the earlier collider's object
// first, then to the later one's, and to the object of a collider's attached body when that
// is another object. Colliders on one object, or moved by one body, never meet.
//
// A report goes to every component of the object, enabled or not, so that a component can
// enable itself in answer. A collider that leaves the world (disabled, object deactivated or
// destroyed) takes its contacts with it silently, even in the middle of the reports.
template <class Traits>
class TriggerWorld {
public:
    using C = typename Traits::ColliderType;
    using Shape = typename Traits::Shape;

    TriggerWorld() = default;
    ~TriggerWorld() { DetachAll(); }
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    void Add(C& c) {
        if (c.world_ == this) return;
        if (c.world_) c.world_->Remove(c);
        c.world_ = this;
        c.serial_ = next_serial_++;
        c.slot_ = static_cast<int32_t>(members_.size());
        members_.push_back(&c);
    }

    void Remove(C& c) {
        if (c.world_ != this) return;
        const uint32_t serial = c.serial_;
        const size_t slot = static_cast<size_t>(c.slot_);
        C* last = members_.back();
        members_[slot] = last;
        last->slot_ = static_cast<int32_t>(slot);
        members_.pop_back();
        c.world_ = nullptr;
        c.serial_ = 0;
        c.slot_ = -1;
        std::erase_if(contacts_, [serial](const Contact& k) { return k.sa == serial || k.sb == serial; });
    }

    void DetachAll() {
        for (C* c : members_) {
            c->world_ = nullptr;
            c->serial_ = 0;
            c->slot_ = -1;
        }
        members_.clear();
        contacts_.clear();
    }

    size_t size() const { return members_.size(); }
    size_t contactCount() const { return contacts_.size(); }
    bool Touching(const C& a, const C& b) const {
        for (const Contact& k : contacts_)
            if ((k.a == &a && k.b == &b) || (k.a == &b && k.b == &a)) return true;
        return false;
    }

    void Step() {
        FindContacts();
        exits_.clear();
        enters_.clear();
        size_t i = 0, j = 0;
        while (i < contacts_.size() || j < found_.size()) {
            if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
                exits_.push_back(contacts_[i++]);
            } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
                enters_.push_back(found_[j++]);
            } else {
                ++i;
                ++j;
            }
        }
        contacts_.swap(found_);
        stays_ = contacts_;
        for (const Contact& k : exits_) Report(k, &Traits::Exit);
        for (const Contact& k : enters_) Report(k, &Traits::Enter);
        for (const Contact& k : stays_) Report(k, &Traits::Stay);
    }

private:
    struct Contact {
        uint64_t key;   // earlier serial in the high half
        C* a;           // the earlier joined
        C* b;
        uint32_t sa, sb;
    };
    using Callback = void (*)(Component&, C&);

    bool Valid(const Contact& k) const { return k.a->serial_ == k.sa && k.b->serial_ == k.sb; }

    void FindContacts() {
        found_.clear();
        const size_t n = members_.size();
        shapes_.resize(n);
        trigger_.resize(n);
        order_.clear();
        for (size_t i = 0; i < n; ++i) {
            shapes_[i] = Traits::ShapeOf(*members_[i]);
            trigger_[i] = Traits::IsTrigger(*members_[i]);
            // A volume at a non-finite place meets nothing (and must not reach the sort).
            if (std::isfinite(shapes_[i].lo.x) && std::isfinite(shapes_[i].hi.x)) order_.push_back(static_cast<uint32_t>(i));
        }
        std::sort(order_.begin(), order_.end(),
                  [this](uint32_t p, uint32_t q) { return shapes_[p].lo.x < shapes_[q].lo.x; });
        for (size_t ii = 0; ii < order_.size(); ++ii) {
            const uint32_t i = order_[ii];
            const Shape& si = shapes_[i];
            for (size_t jj = ii + 1; jj < order_.size(); ++jj) {
                const uint32_t j = order_[jj];
                const Shape& sj = shapes_[j];
                if (sj.lo.x > si.hi.x) break;
                if (!trigger_[i] && !trigger_[j]) continue;
                C* a = members_[i];
                C* b = members_[j];
                if (&a->gameObject() == &b->gameObject()) continue;
                if (!Traits::BoundsMeetBeyondX(si, sj) || !Traits::Overlap(si, sj)) continue;
                Rigidbody* body = Traits::Body(*a);
                if (body && body == Traits::Body(*b)) continue;
                if (b->serial_ < a->serial_) std::swap(a, b);
                found_.push_back({(static_cast<uint64_t>(a->serial_) << 32) | b->serial_, a, b, a->serial_, b->serial_});
            }
        }
        std::sort(found_.begin(), found_.end(), [](const Contact& p, const Contact& q) { return p.key < q.key; });
    }

    void Report(const Contact& k, Callback fn) {
        if (!Valid(k)) return;
        Deliver(*k.a, *k.b, k, fn);
        Deliver(*k.b, *k.a, k, fn);
    }

    void Deliver(C& self, C& other, const Contact& k, Callback fn) {
        GameObject& own = self.gameObject();
        DeliverTo(own, other, k, fn);
        if (!Valid(k)) return;
        Rigidbody* body = Traits::Body(self);
        if (body && &body->gameObject() != &own) DeliverTo(body->gameObject(), other, k, fn);
    }

    void DeliverTo(GameObject& g, C& other, const Contact& k, Callback fn) {
        // Index loop: a callback may add components.
        for (size_t i = 0; i < g.components().size(); ++i) {
            if (!Valid(k)) return;
            fn(*g.components()[i], other);
        }
    }

    std::vector<C*> members_;       // slot order; C::slot_ is the index
    std::vector<Contact> contacts_; // touching after the last step, by key
    uint32_t next_serial_ = 1;      // 0 means "not a member"
    // Per-step scratch, kept to reuse its memory.
    std::vector<Shape> shapes_;
    std::vector<uint8_t> trigger_;
    std::vector<uint32_t> order_;
    std::vector<Contact> found_, exits_, enters_, stays_;
};
