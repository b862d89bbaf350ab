#include "engine/animation/clips/ClipFrames.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

TEST(ClipFramesTest, EachChannelReadsItsOwnValuesBetweenFrames) {
    // Half a second at 60 frames a second: 31 frames.
    ClipFrames frames(0.5f);
    ASSERT_EQ(frames.Count(), 31);
    frames.AddChannel({"a", ChannelKind::Position}, [](int frame) { return Vector4{1.0f * frame, 0, 0, 0}; });
    frames.AddChannel({"b", ChannelKind::Scale}, [](int frame) { return Vector4{0, 100.0f + frame, 0, 0}; });
    frames.AddChannel({"c", ChannelKind::Position}, [](int frame) { return Vector4{0, 0, -2.0f * frame, 0}; });

    struct Case {
        float Phase;
        Vector4 A, B, C;
    };
    for (const Case& row : {Case{0.0f, {0, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},
                            Case{0.25f, {7.5f, 0, 0, 0}, {0, 107.5f, 0, 0}, {0, 0, -15, 0}},
                            Case{1.0f, {30, 0, 0, 0}, {0, 130, 0, 0}, {0, 0, -60, 0}}}) {
        const ClipFrames::Cursor cursor = frames.CursorAt(row.Phase);
        EXPECT_EQ(frames.ValueAt(cursor, 0), row.A) << row.Phase;
        EXPECT_EQ(frames.ValueAt(cursor, 1), row.B) << row.Phase;
        EXPECT_EQ(frames.ValueAt(cursor, 2), row.C) << row.Phase;
    }
}

TEST(ClipFramesTest, ARotationKeepsTheSignOfItsOwnLastFrame) {
    // The same turn is written with both signs in turn, and must not blend through zero; the position beside it, on
    // the same object, stays as given.
    ClipFrames frames(0.5f);
    frames.AddChannel({"a", ChannelKind::Position}, [](int frame) { return Vector4{-1.0f, 0, 0, 1.0f * frame}; });
    frames.AddChannel({"a", ChannelKind::Rotation}, [](int frame) {
        const float sign = frame % 2 == 0 ? 1.0f : -1.0f;
        return Vector4{0, 0, 0, sign};
    });
    // Halfway from frame 7 to frame 8.
    const ClipFrames::Cursor between = frames.CursorAt(0.25f);
    EXPECT_EQ(frames.ValueAt(between, 1), (Vector4{0, 0, 0, 1}));
    EXPECT_EQ(frames.ValueAt(between, 0), (Vector4{-1, 0, 0, 7.5f}));
}

}  // namespace
