// The browser app: the game on a web page. The page (web/index.html) prepares the data folder on
// IndexedDB, sizes the canvas and forwards touches; this file runs the game one frame per
// animation frame (emscripten_set_main_loop, no blocking calls) and answers the page's calls:
// touches, resizes, page hidden or shown, page closed, and a small state query for tests. Every
// completed write to the data folder asks the page to copy the folder to IndexedDB at once, and
// haptic patterns play through the page's vibration call.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/version.h"
#include "app/web/web_draw.h"
#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "farm/home_back_control.h"
#include "farm/home_tutorial.h"
#include "platform/automation/recording.h"
#include "platform/automation/runner.h"
#include "platform/camera.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/locale/language.h"
#include "platform/locale/language_choice.h"
#include "platform/log.h"
#include "platform/openal/openal_backend.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render/font.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/services/haptics.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/problem_report.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "services/settings/level_pause.h"
#include "shared/texts/texts.h"

namespace {
constexpr double kLongestFrameSeconds = 0.1;  // a stall longer than this is not played out

struct App {
    bool started = false;
    bool paused = false;
    bool quit = false;
    bool farmFrameReported = false;
    bool drawing = false;  // a WebGL2 context and the renderer are in place
    double lastFrame = 0;
    std::string answer;  // the last query's JSON, alive until the next query
    // The page's run, recorded in memory from the start (bounded; see recording.h) for a
    // problem report or a test to replay.
    std::unique_ptr<platform::automation::Recorder> recorder;
};
App& TheApp() {
    static App app;
    return app;
}

void SyncData() {
    EM_ASM({
        if (Module.syncData) Module.syncData();
    });
}

// Haptic patterns as the page's vibration (navigator.vibrate, where the browser has it; quietly
// nothing where it does not). The service's switch has already been asked.
class WebHaptics : public platform::HapticService {
  protected:
    void PlayPattern(platform::HapticType type, const platform::HapticOptions&) override {
        const std::vector<int>& pattern = platform::VibrationPattern(type);
        EM_ASM(
            {
                if (Module.vibrate) Module.vibrate(HEAP32.subarray($0 >> 2, ($0 >> 2) + $1));
            },
            pattern.data(), static_cast<int>(pattern.size()));
    }
};

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out;
}

// The browser's languages, most wanted first (navigator.languages), comma-separated.
EM_JS(void, ReadBrowserLanguages, (char* out, int size), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                   : [navigator.language];
    stringToUTF8(list.join(","), out, size);
});

// Tells the page the language the game is in, for its own lines around the game.
void TellPageTheLanguage() {
    static int told = -1;
    const int now = static_cast<int>(texts::Current());
    if (now == told) return;
    told = now;
    const std::string code(platform::locale::Code(texts::Current()));
    EM_ASM(
        {
            if (Module.onLanguage) Module.onLanguage(UTF8ToString($0));
        },
        code.c_str());
}

void Frame() {
    TellPageTheLanguage();
    App& app = TheApp();
    const double now = emscripten_get_now() / 1000.0;
    double dt = now - app.lastFrame;
    app.lastFrame = now;
    if (app.paused || app.quit) return;
    if (dt < 0) dt = 0;
    if (dt > kLongestFrameSeconds) dt = kLongestFrameSeconds;
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Frame(static_cast<float>(dt));
    if (!app.farmFrameReported && rt.activeScene() == "SCE_Home" &&
        (webapp::FrameDrawn() || !app.drawing)) {
        app.farmFrameReported = true;
        EM_ASM({
            if (Module.onFirstFarmFrame) Module.onFirstFarmFrame();
        });
    }
}
}  // namespace

extern "C" {

// kind: 0 down, 1 move, 2 up, 3 cancelled. x, y: canvas pixels, origin bottom-left.
EMSCRIPTEN_KEEPALIVE void farmstead_touch(int finger, int kind, float x, float y) {
    const platform::Vec2 p(x, y);
    switch (kind) {
        case 0:
            platform::Input::Down(finger, p);
            break;
        case 1:
            platform::Input::Move(finger, p);
            break;
        case 2:
            platform::Input::Up(finger);
            break;
        default:
            platform::Input::Cancel(finger);
            break;
    }
}

EMSCRIPTEN_KEEPALIVE void farmstead_resize(int width, int height) {
    platform::Screen::SetSize(width, height);
    webapp::Resize(width, height);
}

// The page was hidden (1) or shown again (0). Pausing saves; the data folder is synced after.
EMSCRIPTEN_KEEPALIVE void farmstead_pause(int paused) {
    App& app = TheApp();
    if (!app.started || app.quit || app.paused == (paused != 0)) return;
    app.paused = paused != 0;
    platform::Runtime::Get().AppPause(app.paused);
    app.lastFrame = emscripten_get_now() / 1000.0;
    SyncData();
}

// The phone's Back (the page's history stepped back) or Escape: 1 when the game takes it (a level
// to pause or play on, a farm panel to close; it acts on the next frame), 0 when there is nothing
// to go back from, so the page lets the browser go back.
EMSCRIPTEN_KEEPALIVE int farmstead_back() {
    App& app = TheApp();
    if (!app.started || app.quit || app.paused) return 0;
    const LevelPause* level = LevelPause::Instance.get();
    const bool takes = level ? level->TakesBack() : HomeBackControl::AnyPanelOpen();
    if (takes) platform::Input::Back();
    return takes ? 1 : 0;
}

// The page is going away for good: the app quits (which saves) and the folder is synced.
EMSCRIPTEN_KEEPALIVE void farmstead_quit() {
    App& app = TheApp();
    if (!app.started || app.quit) return;
    app.quit = true;
    platform::Runtime::Get().AppQuit();
    SyncData();
}

// {"scene", "coins", "tutorialStep", "paused", "quit", "frames", "drawn", "samples", "haptics",
// "camera": [x, y, z, fov, size]} for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* farmstead_state() {
    App& app = TheApp();
    const platform::Runtime& rt = platform::Runtime::Get();
    char buf[256];
    std::string camera = "null";
    if (platform::Camera* cam = platform::Camera::main()) {
        const platform::Vec3 p = cam->gameObject()->transform().position();
        std::snprintf(buf, sizeof buf, "[%.4f,%.4f,%.4f,%.4f,%.4f]", p.x, p.y, p.z,
                      cam->fieldOfView, cam->orthographicSize);
        camera = buf;
    }
    std::snprintf(buf, sizeof buf,
                  "\"coins\":%d,\"tutorialStep\":%d,\"paused\":%s,\"quit\":%s,\"frames\":%lld,"
                  "\"drawn\":%s,\"samples\":%d,\"haptics\":%s,",
                  CoinManager::numCoins, HomeTutorial::StepInStore(), app.paused ? "true" : "false",
                  app.quit ? "true" : "false", static_cast<long long>(platform::Time::frameCount()),
                  webapp::FrameDrawn() ? "true" : "false", webapp::Samples(),
                  platform::HapticService::hapticsActive() ? "true" : "false");
    app.answer = "{\"scene\":\"" + Escape(rt.activeScene()) + "\",\"language\":\"" +
                 std::string(platform::locale::Code(texts::Current())) + "\"," + buf +
                 "\"camera\":" + camera + "}";
    return app.answer.c_str();
}

// Where a player would touch the named object, as [x, y] canvas pixels from the top-left (the
// page's own axes), or null when it is missing or off screen.
EMSCRIPTEN_KEEPALIVE const char* farmstead_locate(const char* name) {
    App& app = TheApp();
    app.answer = "null";
    platform::SceneObject* object = platform::Runtime::Get().Find(name ? name : "");
    if (object) {
        if (auto p = platform::automation::ScreenPointOf(*object)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "[%.2f,%.2f]", p->x,
                          static_cast<float>(platform::Screen::height()) - p->y);
            app.answer = buf;
        }
    }
    return app.answer.c_str();
}

// The named widget's rectangle as [left, top, width, height] canvas pixels from the top-left, or
// null when it is missing, inactive or not a widget.
EMSCRIPTEN_KEEPALIVE const char* farmstead_rect(const char* name) {
    App& app = TheApp();
    app.answer = "null";
    platform::SceneObject* object = platform::Runtime::Get().Find(name ? name : "");
    if (auto* rect = object ? object->GetComponent<platform::RectTransform>() : nullptr) {
        const platform::Rect r = rect->screenRect();
        char buf[96];
        std::snprintf(buf, sizeof buf, "[%.2f,%.2f,%.2f,%.2f]", r.x,
                      static_cast<float>(platform::Screen::height()) - (r.y + r.height), r.width,
                      r.height);
        app.answer = buf;
    }
    return app.answer.c_str();
}

// The Japanese face's baked form is in the data folder's font folder now (the page fetched it):
// Japanese texts are drawn from the next frame on.
EMSCRIPTEN_KEEPALIVE void farmstead_face_ready() {
    platform::render::Font::ReloadJapanese();
}

// A language's text table is in /texts now (the page fetched it): texts show in it at once.
EMSCRIPTEN_KEEPALIVE void farmstead_texts_ready() {
    texts::ReloadTables();
}

// The string the named text shows, or null when it is missing or not a text.
EMSCRIPTEN_KEEPALIVE const char* farmstead_text(const char* name) {
    App& app = TheApp();
    app.answer = "null";
    platform::SceneObject* object = platform::Runtime::Get().Find(name ? name : "");
    if (auto* text = object ? object->GetComponent<platform::Text>() : nullptr)
        app.answer = "\"" + Escape(text->text) + "\"";
    return app.answer.c_str();
}

// The page's run as a recording (the text a replay reads), alive until the next query.
EMSCRIPTEN_KEEPALIVE const char* farmstead_recording() {
    App& app = TheApp();
    app.answer = app.recorder ? app.recorder->Text() : std::string();
    return app.answer.c_str();
}

}  // extern "C"

// argv[1]: the data folder, the page's IndexedDB mount (one per site folder); /data without.
int main(int argc, char** argv) {
    App& app = TheApp();
    platform::DataFolder::SetPath(argc > 1 && argv[1][0] == '/' ? argv[1] : "/data");
    // Every completed save, and a changed choice in the preference store, reaches the browser's
    // storage at once.
    platform::DataFolder::SetOnWritten(SyncData);
    platform::Prefs::SetOnWritten(SyncData);
    platform::HapticService::Use(std::make_shared<WebHaptics>());
    // A seed of the page's own, kept in the recording, and services on the game's frame clock:
    // the run replays.
    const uint32_t seed = static_cast<uint32_t>(emscripten_random() * 4294967295.0);
    platform::Random::Seed(seed);
    platform::MainThreadQueue::SetLockstep(true);
    platform::Log::SetSink([](platform::LogLevel level, const std::string& text) {
        // Every line to the console; the page shows warnings and errors to the player too.
        const char* name = platform::LogLevelName(level);
        std::printf("%s: %s\n", name, text.c_str());
        std::fflush(stdout);
        if (TheApp().recorder) TheApp().recorder->NoteLog(std::string(name) + ": " + text);
        if (level != platform::LogLevel::Info) {
            EM_ASM(
                {
                    if (Module.onGameLog) Module.onGameLog(UTF8ToString($0), UTF8ToString($1));
                },
                name, text.c_str());
        }
    });
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    platform::Screen::SetSize(width, height);
    // The faces the page ships (a build-time cut of DejaVu Sans to the glyphs the game draws).
    platform::render::Font::SetFolder("/fonts");
    // The Japanese face is not in the first download: the page fetches it the first time a
    // Japanese text is drawn, writes it where the game looks, and calls farmstead_face_ready.
    platform::render::Font::SetMissingFaceHook([](const std::string& path) {
        EM_ASM(
            {
                if (Module.onNeedFace) Module.onNeedFace(UTF8ToString($0));
            },
            path.c_str());
    });
    // Another language's texts are fetched when it is first shown (the first visit carries
    // English alone): the page writes the file where the game reads it and calls
    // farmstead_texts_ready.
    texts::SetMissingTableHook([](const std::string& path) {
        EM_ASM(
            {
                if (Module.onNeedTexts) Module.onNeedTexts(UTF8ToString($0));
            },
            path.c_str());
    });
    // The language: the player's stored choice, else the browser's first the game speaks.
    {
        char list[512] = {0};
        ReadBrowserLanguages(list, sizeof list);
        std::vector<std::string> wanted;
        std::string one;
        for (const char* c = list;; ++c) {
            if (*c == ',' || *c == '\0') {
                if (!one.empty()) wanted.push_back(one);
                one.clear();
                if (*c == '\0') break;
            } else {
                one += *c;
            }
        }
        texts::SetLanguage(platform::locale::ChosenLanguage(platform::locale::FirstSpoken(wanted)));
    }
    app.drawing = webapp::StartDrawing(width, height);
    // Without an audio device the game keeps the silent one (and says so once).
    platform::openal::InstallOpenAl();
    if (!app.drawing)
        EM_ASM({
            if (Module.onNoDrawing) Module.onNoDrawing();
        });

    platform::Runtime& rt = platform::Runtime::Get();
    rt.onSceneLoaded = [](const std::string& name) { std::printf("scene: %s\n", name.c_str()); };
    content::RegisterScenes();
    app.recorder = std::make_unique<platform::automation::Recorder>(
        seed, platform::automation::ReadDataFolderFiles());
    app.recorder->SetGame(app::kVersion);
    // A problem report is offered as a download: nothing leaves the player's browser.
    platform::ProblemReport::SetWriter([] {
        const std::string text =
            TheApp().recorder->ReportText(platform::automation::ReadDataFolderFiles());
        EM_ASM(
            {
                const blob = new Blob([UTF8ToString($0)], {
                    type:
                        'text/plain'
                });
                const a = document.createElement('a');
                a.href = URL.createObjectURL(blob);
                a.download = 'farmstead-report.txt';
                document.body.appendChild(a);
                a.click();
                setTimeout(
                    function() {
                        URL.revokeObjectURL(a.href);
                        a.remove();
                    },
                    1000);
            },
            text.c_str());
        return texts::Tr(texts::TextId::ReportDownloaded, {{"file", "farmstead-report.txt"}});
    });
    if (rt.sceneCount() == 0 || !rt.LoadSceneNow(rt.sceneName(0))) {
        std::fprintf(stderr, "farmstead: no scene to start\n");
        return 1;
    }
    app.started = true;
    app.lastFrame = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
