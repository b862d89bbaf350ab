/*
 * Compares two vectors by the straight distance between them, not axis by axis.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector.h"

/// For `EXPECT_TRUE(IsNear(found, wanted))`, which prints both vectors when they differ.
inline testing::AssertionResult IsNear(Engine::Vector3 found, Engine::Vector3 wanted, float tolerance = 1e-4f) {
    // A distance equal to the tolerance passes. A NaN in either vector makes the comparison false
    // and so counts as a difference.
    if (Engine::Vector3::Distance(found, wanted) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "found " << found.x << ", " << found.y << ", " << found.z << " but wanted "
                                       << wanted.x << ", " << wanted.y << ", " << wanted.z;
}
