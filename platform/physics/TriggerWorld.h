// TriggerWorld.h -- the colliders of one kind (3D or 2D) and their trigger contacts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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
        order_dirty_ = true;
    }

    void Remove(C& c) {
        if (c.world_ != this) return;
        const uint32_t serial = c.serial_;
        const size_t slot = static_cast<size_t>(c.slot_);
        C* last = members_.back();
        members_[slot] = last;
        last->slot_ = static_cast<int32_t>(slot);
        members_.pop_back();
        order_dirty_ = true;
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
        for (const Contact& k : exits_) Report(k, &Traits::Exit, false);
        for (const Contact& k : enters_) Report(k, &Traits::Enter, true);
        for (const Contact& k : stays_) Report(k, &Traits::Stay, true);
    }

private:
    struct Contact {
        uint64_t key;   // earlier serial in the high half
        C* a;           // the earlier joined
        C* b;
        uint32_t sa, sb;
        Rigidbody* body_a;   // attached bodies when the contact was found this step
        Rigidbody* body_b;
    };
    using Callback = void (*)(Component&, C&);

    bool Valid(const Contact& k) const { return k.a->serial_ == k.sa && k.b->serial_ == k.sb; }

    void FindContacts() {
        found_.clear();
        const size_t n = members_.size();
        shapes_.resize(n);
        body_.resize(n);
        body_known_.assign(n, 0);
        for (size_t i = 0; i < n; ++i) shapes_[i] = Traits::ShapeOf(*members_[i]);
        // Sort and sweep along x over compact boxes. The order of the last step is nearly right
        // again, so an insertion sort finishes it in about linear time unless members changed.
        boxes_.resize(n);
        if (order_.size() != n || order_dirty_) {
            order_.resize(n);
            std::iota(order_.begin(), order_.end(), 0u);
        }
        for (size_t k = 0; k < n; ++k) {
            const uint32_t i = order_[k];
            const Shape& s = shapes_[i];
            SweepBox& b = boxes_[k];
            b = {s.lo.x, s.hi.x, s.lo.y, s.hi.y, Traits::LoZ(s), Traits::HiZ(s), i, Traits::IsTrigger(*members_[i])};
            // A volume at a non-finite place meets nothing (and must not upset the sort).
            if (!std::isfinite(b.lox) || !std::isfinite(b.hix)) b.lox = b.hix = std::numeric_limits<float>::infinity();
        }
        auto by_x = [](const SweepBox& p, const SweepBox& q) { return p.lox < q.lox; };
        if (order_dirty_) {
            std::sort(boxes_.begin(), boxes_.end(), by_x);
        } else {
            for (size_t k = 1; k < n; ++k)
                for (size_t j = k; j > 0 && by_x(boxes_[j], boxes_[j - 1]); --j) std::swap(boxes_[j], boxes_[j - 1]);
        }
        order_dirty_ = false;
        for (size_t k = 0; k < n; ++k) order_[k] = boxes_[k].index;

        for (size_t k = 0; k < n; ++k) {
            const SweepBox& p = boxes_[k];
            if (p.lox == std::numeric_limits<float>::infinity()) break;
            for (size_t m = k + 1; m < n; ++m) {
                const SweepBox& q = boxes_[m];
                if (q.lox > p.hix) break;
                if (!p.trigger && !q.trigger) continue;
                if (q.loy > p.hiy || p.loy > q.hiy || q.loz > p.hiz || p.loz > q.hiz) continue;
                C* a = members_[p.index];
                C* b = members_[q.index];
                if (&a->gameObject() == &b->gameObject()) continue;
                if (!Traits::Overlap(shapes_[p.index], shapes_[q.index])) continue;
                Rigidbody* body_a = BodyOf(p.index);
                Rigidbody* body_b = BodyOf(q.index);
                if (body_a && body_a == body_b) continue;
                if (b->serial_ < a->serial_) {
                    std::swap(a, b);
                    std::swap(body_a, body_b);
                }
                found_.push_back(
                    {(static_cast<uint64_t>(a->serial_) << 32) | b->serial_, a, b, a->serial_, b->serial_, body_a, body_b});
            }
        }
        std::sort(found_.begin(), found_.end(), [](const Contact& p, const Contact& q) { return p.key < q.key; });
    }

    // The attached body of member i, looked up once per step and only when needed.
    Rigidbody* BodyOf(uint32_t i) {
        if (!body_known_[i]) {
            body_[i] = Traits::Body(*members_[i]);
            body_known_[i] = 1;
        }
        return body_[i];
    }

    // `fresh`: found in this step, so the bodies it holds are current. An exit's bodies are
    // from the step before and are looked up again.
    void Report(const Contact& k, Callback fn, bool fresh) {
        if (!Valid(k)) return;
        Deliver(*k.a, *k.b, fresh ? k.body_a : Traits::Body(*k.a), k, fn);
        if (!Valid(k)) return;
        Deliver(*k.b, *k.a, fresh ? k.body_b : Traits::Body(*k.b), k, fn);
    }

    void Deliver(C& self, C& other, Rigidbody* body, const Contact& k, Callback fn) {
        GameObject& own = self.gameObject();
        DeliverTo(own, other, k, fn);
        if (!Valid(k)) return;
        if (body && &body->gameObject() != &own) DeliverTo(body->gameObject(), other, k, fn);
    }

    void DeliverTo(GameObject& g, C& other, const Contact& k, Callback fn) {
        // Index loop: a callback may add components.
        for (size_t i = 0; i < g.components().size(); ++i) {
            if (!Valid(k)) return;
            fn(*g.components()[i], other);
        }
    }

    struct SweepBox {
        float lox, hix, loy, hiy, loz, hiz;
        uint32_t index;   // into members_
        bool trigger;
    };

    std::vector<C*> members_;       // slot order; C::slot_ is the index
    std::vector<Contact> contacts_; // touching after the last step, by key
    uint32_t next_serial_ = 1;      // 0 means "not a member"
    // Per-step scratch, kept to reuse its memory.
    std::vector<Shape> shapes_;
    std::vector<Rigidbody*> body_;
    std::vector<uint8_t> body_known_;
    std::vector<SweepBox> boxes_;
    std::vector<uint32_t> order_;   // members by lower x at the last step
    bool order_dirty_ = true;       // members joined or left since
    std::vector<Contact> found_, exits_, enters_, stays_;
};
