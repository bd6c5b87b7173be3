// The game's process-wide state that lives outside scene objects and events: stores, counters,
// `Instance` handles, switches. Each owner keeps one StaticReset beside its statics (an object at
// namespace scope in its .cpp) naming a function that sets them back to their start values;
// Runtime::Reset calls every registered one after the objects and events are gone, so a reset
// process starts as fresh as a new one (tests never reset a store by hand).
//
// The list is intrusive like the events' (registration happens during static initialisation, in
// any order); a reset function touches only its owner's statics, so the order they run in does
// not matter. Game thread only.
#pragma once

namespace platform {

class StaticReset {
  public:
    explicit StaticReset(void (*reset)());
    ~StaticReset();
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    // Every registered reset (Runtime::Reset).
    static void ResetAll();
    static int Count();

  private:
    static StaticReset*& Head();
    void (*reset_)();
    StaticReset* next_ = nullptr;
};

}  // namespace platform
