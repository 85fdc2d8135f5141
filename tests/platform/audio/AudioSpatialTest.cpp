// AudioSpatialTest.cpp -- attenuation with distance and pan by side, from the listener's pose.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSpatial.h"

namespace {

// Expected gains follow 2 / distance and are held at 1 up to 2 units, so distance 0 gives 1 and 8
// units gives 2/8 = 0.25. A second factor then brings the sound down to true silence: 1 at 36
// units, 0.5 at 42 and 0 from 48 on.
TEST(AudioSpatial, GainFallsWithDistanceAndEndsAtTheEdge) {
    AudioListenerPose ear{Vector3(10.0f, 5.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)};
    struct Case { float distance, gain; };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.5f, 1.0f}, Case{2.0f, 1.0f}, Case{8.0f, 0.25f},
                         Case{36.0f, 2.0f / 36.0f},                    // where the fade starts
                         Case{42.0f, 2.0f / 42.0f * 0.5f},            // half-way through the fade
                         Case{48.0f, 0.0f}, Case{500.0f, 0.0f}}) {
        const SpatialGain g = AudioSpatial::Locate(ear, ear.position + Vector3(0.0f, 0.0f, c.distance));
        EXPECT_NEAR(g.gain, c.gain, 1e-5) << c.distance;
    }
}

TEST(AudioSpatial, PanFollowsTheListenersRightHand) {
    // Facing +z with right = +x, then turned to face +x (right = -z).
    const AudioListenerPose north{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)};
    const AudioListenerPose east{Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)};
    struct Case { AudioListenerPose ear; Vector3 source; float pan; };
    // Pan is the source's direction measured along the right hand: (5, 0, 5) gives 5 / sqrt(50) =
    // 0.7071. One unit away it is only 0.5 though the source is fully to the right, and at the
    // listener's own position it is 0, so a sound passing through the head does not flip sides.
    for (const Case& c : {Case{north, Vector3(10.0f, 0.0f, 0.0f), 1.0f}, Case{north, Vector3(-10.0f, 0.0f, 0.0f), -1.0f},
                          Case{north, Vector3(0.0f, 0.0f, 10.0f), 0.0f}, Case{north, Vector3(5.0f, 0.0f, 5.0f), 0.7071068f},
                          Case{east, Vector3(0.0f, 0.0f, 10.0f), -1.0f}, Case{north, Vector3(1.0f, 0.0f, 0.0f), 0.5f},
                          Case{north, Vector3(0.0f, 0.0f, 0.0f), 0.0f}}) {
        EXPECT_NEAR(AudioSpatial::Locate(c.ear, c.source).pan, c.pan, 1e-5);
    }
}

TEST(AudioSpatial, EqualPowerPan) {
    struct Case { float pan, left, right; };
    // Left and right are the cosine and sine of (pan + 1) * 45 degrees, hence 0.7071 each at the
    // centre. A pan of 3 counts as 1.
    for (const Case c : {Case{-1.0f, 1.0f, 0.0f}, Case{0.0f, 0.7071068f, 0.7071068f}, Case{1.0f, 0.0f, 1.0f},
                         Case{3.0f, 0.0f, 1.0f}}) {
        const StereoGain g = AudioSpatial::Pan(0.5f, c.pan);
        EXPECT_NEAR(g.left, 0.5f * c.left, 1e-6) << c.pan;
        EXPECT_NEAR(g.right, 0.5f * c.right, 1e-6) << c.pan;
        EXPECT_NEAR(g.left * g.left + g.right * g.right, 0.25f, 1e-6) << "power stays the same";
    }
}

}  // namespace
