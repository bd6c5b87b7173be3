/*
 * Hands out numbered slots that pair an object's address with a generation, and ties each
 * Trackable's slot to its lifetime.
 */
#include "platform/handle.h"

namespace platform {

SlotTable& SlotTable::Get() {
    // Never destroyed: objects owned by other statics may release their slots during exit.
    static SlotTable* table = new SlotTable;
    return *table;
}

uint32_t SlotTable::Acquire(Trackable* t) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.push_back({});
    }
    entries_[slot].ptr = t;
    return slot;
}

void SlotTable::Release(uint32_t slot) {
    Entry& e = entries_[slot];
    e.ptr = nullptr;
    // Generation 0 means an unset Handle, so a wrapped counter skips to 1.
    if (++e.generation == 0) e.generation = 1;
    free_.push_back(slot);
}

Trackable::Trackable() {
    SlotTable& table = SlotTable::Get();
    slot_ = table.Acquire(this);
    generation_ = table.Generation(slot_);
}

Trackable::~Trackable() {
    Invalidate();
}

void Trackable::Invalidate() {
    // The destructor calls this again after an early invalidation; a second release would list the
    // slot as free twice.
    if (!valid_) return;
    valid_ = false;
    SlotTable::Get().Release(slot_);
}

}  // namespace platform
