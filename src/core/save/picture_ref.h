// A handle to a picture held by the runtime; 0 is none.
#pragma once

using PictureRef = int;
