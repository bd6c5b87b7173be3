// A first-in-first-out queue in one ring of slots that keeps its room: pushing and popping in a
// steady rhythm never allocates (a std::deque allocates a block every few dozen pushes).
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class Fifo {
  public:
    explicit Fifo(size_t room = 16) : slots_(std::max<size_t>(room, 1)) {}

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }
    T& back() { return slots_[At(count_ - 1)]; }
    const T& back() const { return slots_[At(count_ - 1)]; }
    const T& operator[](size_t i) const { return slots_[At(i)]; }

    void push_back(T value) {
        if (count_ == slots_.size()) Grow();
        slots_[At(count_)] = std::move(value);
        ++count_;
    }
    void pop_front() {
        slots_[head_] = T();
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }
    void clear() {
        while (!empty()) pop_front();
        head_ = 0;
    }

  private:
    size_t At(size_t i) const { return (head_ + i) % slots_.size(); }
    void Grow() {
        std::vector<T> bigger(slots_.size() * 2);
        for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(slots_[At(i)]);
        slots_.swap(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0, count_ = 0;
};
