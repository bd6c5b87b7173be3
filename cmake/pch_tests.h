// Precompiled for the test programs: the game's common headers and GoogleTest/GoogleMock.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pch_runtime.h"
