#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

/// The screen's scale, which the desktop takes as it starts.
struct ScreenScale {
    explicit ScreenScale(const char* factor) { setenv("QT_SCALE_FACTOR", factor, 1); }
    ~ScreenScale() { unsetenv("QT_SCALE_FACTOR"); }
};

/// A fixture whose desktop starts at the scale that the test is given: "1", "1.5", "2".
template <typename Fixture>
class AtScale : public testing::WithParamInterface<const char*>,
                private ScreenScale,
                public Fixture {
protected:
    AtScale() : ScreenScale(GetParam()) {}
};
