// The live components of one media type, in creation order, for the media system's per-frame
// step and for a renderer or audio device that walks them. Components add themselves when
// constructed and remove themselves when freed; removal during a walk leaves a hole that is
// compacted once the walk ends, so walks never skip or repeat an entry. Steady-state walks do not
// allocate.
#pragma once
#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class LiveList {
  public:
    static LiveList& Get() {
        static auto* list = new LiveList;  // never destroyed, like the runtime
        return *list;
    }

    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        *it = nullptr;
        holes_ = true;
        if (walking_ == 0) Compact();
    }

    // Calls f(T&) for every live entry, including entries added during the walk.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) f(*item);
        if (--walking_ == 0 && holes_) Compact();
    }

    int Count() const {
        return static_cast<int>(
            std::count_if(items_.begin(), items_.end(), [](const T* t) { return t != nullptr; }));
    }

  private:
    void Compact() {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
    std::vector<T*> items_;
    bool holes_ = false;
    int walking_ = 0;
};

}  // namespace platform
