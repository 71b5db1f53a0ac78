// Test support: a test case with a 400 x 300 window and its renderer (fx), skipped where
// there is no display. Derive a suite from it: class Draw : public testsupport::GlCase {};
#pragma once

#include <gtest/gtest.h>

#include "support/gl_fixture.h"

namespace testsupport {

class GlCase : public ::testing::Test {
protected:
    GlFixture fx;
    void SetUp() override
    {
        if (!fx.Open(400, 300)) GTEST_SKIP() << "no display";
    }
};

} // namespace testsupport
