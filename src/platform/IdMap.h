#pragma once
#include <cstdint>
#include <vector>

// Open-addressing map from a non-zero 64-bit key to a 32-bit value. Its storage only grows, so a steady
// physics step that inserts and erases as many keys as before allocates nothing. It is only ever looked
// up, never iterated, so keys that are pointer values cannot leak into any ordering.
class IdMap {
public:
    static constexpr uint32_t kMissing = 0xFFFFFFFFu;

    uint32_t Find(uint64_t key) const {
        if (slots_.empty()) return kMissing;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return slots_[i].value;
            if (slots_[i].key == 0) return kMissing;
        }
    }

    void Insert(uint64_t key, uint32_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask_;
        if (slots_[i].key == 0) ++count_;
        slots_[i] = {key, value};
    }

    void Erase(uint64_t key) {
        if (slots_.empty()) return;
        size_t i = Home(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == 0) return;
            i = (i + 1) & mask_;
        }
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        for (size_t j = (i + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j].key);
            bool movable = (j > i) ? (home <= i || home > j) : (home <= i && home > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        --count_;
    }

    void Clear() {
        for (auto& s : slots_) s = {};
        count_ = 0;
    }
    size_t size() const { return count_; }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = 0;
    };
    size_t Home(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<size_t>(key) & mask_;
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 64 : old.size() * 2);
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& s : old)
            if (s.key != 0) Insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};
