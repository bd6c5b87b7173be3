#include "core/level/opening_fade.h"

#include "platform/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"

using platform::Image;

void OpeningFade::OnCreate() {
    Image* image = GetComponent<Image>();
    if (!image) return;
    image->SetAlpha(1);
    image->raycastTarget = false;
    platform::Handle<Image> keep(image);
    // On unscaled time: a level paused in its first second (the app sent away) is not left
    // behind a dark screen.
    platform::ui::FadeTo(image, 0, seconds).SetUpdate(true).OnComplete([keep] {
        if (Image* f = keep.get()) {
            f->raycastTarget = true;
            f->gameObject()->SetActive(false);
        }
    });
}
