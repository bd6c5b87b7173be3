// The runtime: owns every scene object, the build list of scenes, the lifecycle of components,
// and the one frame function that the native loop, the browser loop and the headless runner all
// call. Process-wide (Runtime::Get()); tests start from a clean one with Runtime::Reset().
//
// Frame order: input -> physics steps (fixed 0.02 s of scaled time: physics-step hooks, motion,
// trigger enter/leave) -> first-frame hooks -> frame hooks -> routines -> delayed and repeating
// calls -> tweens -> late systems (media, drawn poses, layout, the game's save) -> deferred
// destroys -> pending scene load -> render. Within each phase the per-frame systems run in the
// order of the SystemOrder table below, whenever each was installed.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene_object.h"

namespace platform {

// A template object: a builder that makes a fresh copy of a tree of objects. It returns the root
// it created (under `parent`, which may be null).
struct Template {
    std::string name;
    std::function<SceneObject*(SceneObject* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the objects of one scene (roots are created with CreateObject(name)).
using SceneBuilder = std::function<void()>;

// The per-frame systems, one row each, in the order their hooks run within every phase of the
// frame (and their resets within Runtime::Reset). The phases a row takes part in:
enum class SystemOrder : uint8_t {
    Tweens,          // tweens: every tween, sequence and typewriter advances
    Media,           // input: the media clock; late: animators, particles, audio, video
    Input,           // input: the frame's touches, keys and back button
    Physics,         // input: bodies back at their stepped poses; physics step; late: drawn poses
    Ui,              // input: the UI's pointer events (after Input); late: layouts
    Joysticks,       // input: floating joysticks (after Input and the UI)
    MainThreadWork,  // input: work other threads posted for the game thread
    GameTouchGate,   // the game's touch gate (reset only)
    GameSave,        // late: the progress a frame changed is written (after layout)
    Render,          // render: the frame's draw list is submitted
    Unset,           // not a row: a system that names none is refused
};

class Runtime {
  public:
    static Runtime& Get();
    // Disables and destroys every object (their hooks run), clears scenes, routines, calls, every
    // event, the clock, the registered systems' state and the game's statics (StaticReset): the
    // process as it started. Tests call it in SetUp.
    static void Reset();

    ~Runtime();

    // Objects.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // Spawns a fresh copy of a template under `parent` (null: a root of the current scene), at a
    // world position. Hooks of the new tree run when the outermost builder finishes.
    SceneObject* Spawn(const Template& tmpl, SceneObject* parent, const Vec3& position);
    SceneObject* Spawn(const Template& tmpl, SceneObject* parent, const Vec3& position,
                       const Quat& rotation);
    SceneObject* Spawn(const Template& tmpl, SceneObject* parent = nullptr);
    // Destroys at the end of the frame (or once `delay` seconds of scaled time have passed).
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Disables, then destroys, at once.
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(SceneObject* object);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // First object in hierarchy order (roots in order, pre-order) with that name, active only
    // unless includeInactive. `A/B` finds B somewhere below an A.
    SceneObject* Find(const std::string& nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* r : roots_) {
            auto more = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    // Builder scope: while one is open, new components are only constructed; when the outermost
    // one closes, creation and enable hooks run over every new tree in hierarchy order, then for
    // older objects the scope changed (components added, shown), in the order they changed.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Scenes. The build list is the registration order.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // The name of scene `index` (0 <= index < sceneCount()); an empty name when out of range.
    const std::string& sceneName(int index) const;
    bool HasScene(const std::string& name) const;
    // Replaces the current scene at the end of the frame. Unknown names log an error.
    void LoadScene(const std::string& name);
    // Replaces the current scene now (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeSceneName_; }
    // True from a scene load until the next frame's first-frame hooks: a scene loaded at the end
    // of a frame has not had them yet, so that frame's render does not show it half set up.
    bool sceneAwaitsFirstFrame() const { return sceneAwaitsFirstFrame_; }
    // Called after every scene change with the new scene's name.
    std::function<void(const std::string&)> onSceneLoaded;
    // A recorder's listeners: the start of every frame (its unscaled step, before anything runs),
    // and the app's pause or resume and quit (before the components hear of them). They survive
    // Reset: their owner clears them.
    std::function<void(float)> onFrameStart;
    std::function<void(bool)> onAppPause;
    std::function<void()> onAppQuit;

    // The frame. `dt` is the unscaled frame duration in seconds.
    void Frame(float dt);
    // App notifications, delivered to every active and enabled component.
    void AppPause(bool paused);
    void AppQuit();

    // Per-frame systems of the runtime and the game (input, physics, tweens, layout, media,
    // saving, render) hook in here, each at its row of SystemOrder.
    struct Systems {
        SystemOrder order = SystemOrder::Unset;
        std::function<void()> input;
        std::function<void(float)> physicsStep;    // after the physics-step hooks, one fixed step
        std::function<void(float, float)> tweens;  // scaled, unscaled dt
        std::function<void()> lateUpdate;          // after the tweens, before deferred destroys
        std::function<void()> render;
        std::function<void()> reset;  // Runtime::Reset
    };
    // A system installs once per process (also from inside a frame, even from inside another
    // system's hook: it joins the phase under way if its row comes after the running one); Reset
    // clears its state through `reset`. Systems of one row run in the order they were installed.
    static void InstallSystem(Systems system);
    static int systemCount();

    // Routines and delayed calls (normally reached through Component).
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, RoutineId id);
    void StopRoutines(Component* owner);
    uint64_t AddCall(Component* owner, std::function<void()> fn, float delay, float period,
                     bool repeating, std::string key);
    void CancelCalls(Component* owner, const std::string* key, uint64_t id);
    bool HasCalls(const Component* owner, const std::string* key) const;
    int routineCount() const;

    // Lifecycle entry points used by SceneObject and Component.
    void OnComponentAttached(Component* c);
    void OnActiveChanged(SceneObject* object);
    void OnEnabledChanged(Component* c);

  private:
    friend class Transform;
    // Scheduled times compare with this tolerance (seconds), so that N frames of 1/60 s reliably
    // reach N/60 s.
    static constexpr double kTimeEpsilon = 1e-5;
    Runtime() = default;
    void ClearAll();
    std::vector<Handle<SceneObject>>& AcquireWalk();
    void ReleaseWalk();
    SceneObject* SpawnAt(const Template& tmpl, SceneObject* parent, const Vec3* position,
                         const Quat* rotation);
    void DestroyTrees(const std::vector<SceneObject*>& tops);
    void ActivateObject(SceneObject* o);
    void StepRoutine(size_t index, bool checkReady);
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    struct RoutineEntry {
        Routine::handle_type handle;
        Handle<Component> owner;
        RoutineId id;
        bool stopped;
    };
    struct Call {
        std::function<void()> fn;
        Handle<Component> owner;
        double due;
        float period;
        bool repeating;
        bool cancelled;
        uint64_t id;
        std::string key;
    };
    struct PendingDestroy {
        Handle<SceneObject> object;
        Handle<Component> component;
        double due;
    };

    void ActivateSubtree(SceneObject* root);
    void DeactivateSubtree(SceneObject* root);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyComponentNow(Component* c);
    void UnloadScene();
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunRoutines();
    void RunCalls();
    void RunDestroys();
    static std::vector<PendingDestroy>& DueDestroys();  // kept between frames
    void RemoveRoot(SceneObject* o);
    void CompactUpdateList();
    void ReserveForPlay();
    // Calls `hook` of every system that has one, in table order.
    template <class Hook, class... Args>
    static void RunSystems(Hook Systems::*hook, Args... args);

    std::vector<SceneObject*> roots_;
    std::vector<Scene> scenes_;
    std::string activeSceneName_;
    int activeSceneId_ = 0;
    bool sceneAwaitsFirstFrame_ = false;
    int nextSceneId_ = 1;
    std::string pendingScene_;
    bool hasPendingScene_ = false;

    int buildDepth_ = 0;
    uint64_t buildId_ = 0;  // stamps the objects made by the current outermost builder scope
    std::vector<Handle<SceneObject>> pendingActivation_;  // hooks to run when the scope closes
    std::deque<std::vector<Handle<SceneObject>>> walkScratch_;  // one walk list per nesting level
    size_t walkDepth_ = 0;

    std::vector<Component*> updateList_;
    bool updateListHoles_ = false;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> startScratch_;

    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<Call>> newCalls_;
    bool runningCalls_ = false;
    uint64_t nextCallId_ = 1;
    std::vector<PendingDestroy> destroys_;
    double physicsAccumulator_ = 0;
    double scaledClock_ = 0, unscaledClock_ = 0;
};

// Shorthands for the common calls.
inline SceneObject* Instantiate(const Template& t, SceneObject* parent, const Vec3& position) {
    return Runtime::Get().Spawn(t, parent, position);
}
inline void Destroy(SceneObject* o, float delay = 0) {
    Runtime::Get().Destroy(o, delay);
}
inline void Destroy(Component* c, float delay = 0) {
    Runtime::Get().Destroy(c, delay);
}

// RAII builder scope.
class BuildScope {
  public:
    BuildScope() { Runtime::Get().BeginBuild(); }
    ~BuildScope() { Runtime::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace platform
