// Precompiled for the test executables.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
