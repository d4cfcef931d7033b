/*
 * Compares points by straight-line distance, not axis by axis: an offset of (0.008, 0.008, 0)
 * already exceeds the default tolerance.
 */
#pragma once

#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace Testing {

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected,
                                       float tolerance = 0.01F) {
    return ::testing::AssertionResult(Engine::Distance(actual, expected) <= tolerance)
           << Engine::Format("{0}, expected {1}", actual, expected);
}

} // namespace Testing
