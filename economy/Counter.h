// Counter.h -- one counter the player keeps: its settings key, range, start value and saturating steps.
#pragma once

#include <string>

// Coins, balls, eggs, gifts, stat points and energy are each one of these. Every change is held
// inside [min, max] (never wrapping) and written to the store at once; Load reads the stored
// value back and clamps one that lies outside the range, keeping the stored number aside (as an
// unreadable text is kept) so that nothing a player or a fault left there is lost silently.
class Counter {
public:
    struct Spec {
        std::string key;
        int min = 0;
        int max = 0;
        // The value when the key is absent, and whether it is written then.
        int initial = 0;
        bool storeInitial = true;
    };

    // The largest count of coins, balls, eggs, gifts and stat points (our choice): nine digits,
    // which every counter text shows in full and no sum of two counts can overflow.
    static constexpr int kMaxCount = 999'999'999;

    explicit Counter(Spec spec) : spec_(std::move(spec)), value_(spec_.initial) {}

    // Reads the key: absent gives the initial value (stored when the spec says so); a value
    // outside the range is clamped, stored clamped, and the old number kept aside. Answers
    // whether the key was present.
    bool Load();

    int value() const { return value_; }
    const Spec& spec() const { return spec_; }
    bool Has(int n) const { return value_ >= n; }

    // value + n held inside the range; stores. Answers the change actually made.
    int Add(int n);
    // value = v held inside the range; stores.
    void Set(int v);
    // Writes the current value.
    void Store() const;

    // a + b held inside [lo, hi], with no overflow for any ints.
    static int SaturatingAdd(int a, int b, int lo, int hi);

private:
    Spec spec_;
    int value_;
};
