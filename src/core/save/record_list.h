// The list the save records keep their entries in. It behaves as the platform class library's
// generic list does, because the save file records the list's inner state: an item array whose
// length is the capacity (0, then 4, then doubling as entries are added; slots past the count
// are null), the count, and a change counter raised by every change of the entries. Entries are
// shared records: the list holds references, and the same record may sit in other places too.
#pragma once
#include <cassert>
#include <memory>
#include <vector>

template <class T>
class RecordList {
  public:
    using Ptr = std::shared_ptr<T>;

    RecordList() = default;
    explicit RecordList(int capacity) { SetCapacity(capacity); }

    // Rebuilds a list from its saved state; `items.size()` is the capacity.
    static RecordList FromSaved(std::vector<Ptr> items, int size, int version) {
        RecordList list;
        list.items_ = std::move(items);
        list.size_ = size;
        list.version_ = version;
        return list;
    }

    int Count() const { return size_; }
    int Capacity() const { return static_cast<int>(items_.size()); }
    int Version() const { return version_; }
    bool Empty() const { return size_ == 0; }

    const Ptr& operator[](int index) const {
        assert(index >= 0 && index < size_);
        return items_[index];
    }
    // Every slot, including the spare ones past the count (null).
    const std::vector<Ptr>& Items() const { return items_; }

    void Add(Ptr item) {
        ++version_;
        if (size_ == Capacity()) Grow(size_ + 1);
        items_[size_++] = std::move(item);
    }
    void Insert(int index, Ptr item) {
        assert(index >= 0 && index <= size_);
        if (size_ == Capacity()) Grow(size_ + 1);
        for (int i = size_; i > index; --i) items_[i] = std::move(items_[i - 1]);
        items_[index] = std::move(item);
        ++size_;
        ++version_;
    }
    void Set(int index, Ptr item) {
        assert(index >= 0 && index < size_);
        items_[index] = std::move(item);
        ++version_;
    }
    void RemoveAt(int index) {
        assert(index >= 0 && index < size_);
        --size_;
        for (int i = index; i < size_; ++i) items_[i] = std::move(items_[i + 1]);
        items_[size_].reset();
        ++version_;
    }
    // Removes the first entry that is the same record; false when there is none.
    bool Remove(const Ptr& item) {
        for (int i = 0; i < size_; ++i) {
            if (items_[i] == item) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        ++version_;
        for (int i = 0; i < size_; ++i) items_[i].reset();
        size_ = 0;
    }
    // Resizes the item array (never below the count); the change counter stays.
    void SetCapacity(int capacity) {
        if (capacity < size_) capacity = size_;
        if (capacity == Capacity()) return;
        items_.resize(capacity);
        items_.shrink_to_fit();
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.begin() + size_; }

  private:
    void Grow(int min) {
        int capacity = items_.empty() ? 4 : Capacity() * 2;
        if (capacity < min) capacity = min;
        SetCapacity(capacity);
    }

    std::vector<Ptr> items_;
    int size_ = 0;
    int version_ = 0;
};
