/*
 * Threads registrations onto an intrusive linked list: the constructor pushes at the head, the
 * destructor unlinks, and ResetAll walks it newest first.
 */
#include "platform/static_reset.h"

namespace platform {

StaticReset*& StaticReset::Head() {
    static StaticReset* head = nullptr;  // function-local: registrations come in any order
    return head;
}

StaticReset::StaticReset(void (*reset)()) : reset_(reset), next_(Head()) {
    Head() = this;
}

StaticReset::~StaticReset() {
    // `at` points at the link itself, so unlinking the head needs no special case.
    for (StaticReset** at = &Head(); *at; at = &(*at)->next_) {
        if (*at == this) {
            *at = next_;
            return;
        }
    }
}

void StaticReset::ResetAll() {
    for (StaticReset* r = Head(); r; r = r->next_)
        if (r->reset_) r->reset_();
}

int StaticReset::Count() {
    int n = 0;
    for (StaticReset* r = Head(); r; r = r->next_) ++n;
    return n;
}

}  // namespace platform
