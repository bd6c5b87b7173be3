/*
 * Divides the scale recorded at creation, not the current one, so repeated calls do not
 * accumulate: 1 under a parent scale of 2 becomes 0.5.
 */
#include "shared/fit_to_original_size.h"

void FitToOriginalSize::OnCreate() {
    InitialScale = transform().localScale();
}

void FitToOriginalSize::FitToOriginalScale(float parentRelativeScale) {
    transform().SetLocalScale(InitialScale / parentRelativeScale);
}
