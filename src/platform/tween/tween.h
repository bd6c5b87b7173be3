// The tween library in one include: the engine, handles, sequences, eases and the generic
// getter/setter tweens (core.h), the ready-made scene object tweens — position, rotation,
// scale, punch, shake, jump, paths — and typed-out text (tweens.h), and the
// Catmull-Rom path and typewriter they use.
//
//   tween::MoveY(obj, 3.f, 0.5f).SetEase(tween::Ease::OutBack).SetLoops(2, tween::LoopType::Yoyo)
//       .OnComplete([this] { Landed(); }).SetLink(this);
#pragma once
#include "platform/tween/core.h"
#include "platform/tween/ease.h"
#include "platform/tween/path.h"
#include "platform/tween/tweens.h"
#include "platform/tween/typewriter.h"
