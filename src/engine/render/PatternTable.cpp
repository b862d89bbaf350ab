/*
 * Turns the look of each pattern, given in metres, into five rows of four numbers for the shader.
 * `LoadPatternTable` reads the looks by name and has `AppendRows` add their rows pattern by
 * pattern, so that pattern p starts at row 5p. `GlazedPatterns` relies on that layout to read the
 * glass flags back from a finished table. A change to the rows must therefore keep the two
 * constants, the writer, the reader and the shader in step.
 */
#include "engine/render/PatternTable.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Pattern.h"
#include "engine/scene/Assets.h"
#include "engine/scene/content/Content.h"

namespace Engine {

namespace {

constexpr int RowsAPattern = 5;
constexpr int GlazingRow = 4;  // its first value is 1 for glass and 0 for paint

/// One entry of the file, which explains the fields.
struct PatternLook {
    static void Describe(TypeBuilder<PatternLook>& type) {
        type.Field("Block", &PatternLook::Block);
        type.Field("Stagger", &PatternLook::Stagger);
        type.Field("Variation", &PatternLook::Variation);
        type.Field("Joint", &PatternLook::Joint);
        type.Field("JointTone", &PatternLook::JointTone);
        type.Field("Blotches", &PatternLook::Blotches);
        type.Field("Cell", &PatternLook::Cell);
        type.Field("Opening", &PatternLook::Opening);
        type.Field("Sill", &PatternLook::Sill);
        type.Field("Frame", &PatternLook::Frame);
        type.Field("FrameTone", &PatternLook::FrameTone);
        type.Field("Panes", &PatternLook::Panes);
        type.Field("Lit", &PatternLook::Lit);
        type.Field("GlassTint", &PatternLook::GlassTint);
    }

    Vector2 Block = Vector2::One;
    float Stagger = 0.0f;
    float Variation = 0.0f;
    Vector2 Joint;
    float JointTone = 0.0f;
    float Blotches = 0.0f;
    Vector2 Cell{WindowCell, WindowCell};
    Vector2 Opening;
    float Sill = 0.0f;
    float Frame = 0.0f;
    float FrameTone = 1.0f;
    Vector2 Panes;
    float Lit = 0.0f;
    float GlassTint = 0.0f;
};

// Lengths become fractions of a block or cell by multiplying with its reciprocal, so neither
// `Block` nor `Cell` may have a zero side.
void AppendRows(const PatternLook& look, std::vector<Vector4>& rows) {
    const Vector2 blocks{1.0f / look.Block.x, 1.0f / look.Block.y};
    const Vector2 cells{1.0f / look.Cell.x, 1.0f / look.Cell.y};
    const Vector2 half = Vector2::Scale(look.Opening, cells) / 2.0f;
    const float isGlass = look.Panes.x > 0.0f ? 1.0f : 0.0f;
    rows.push_back({blocks.x, blocks.y, look.Stagger, look.Variation});
    rows.push_back({look.Joint.x * blocks.x, look.Joint.y * blocks.y, look.JointTone, look.Blotches});
    rows.push_back({cells.x, cells.y, look.Panes.x, look.Panes.y});
    // With a 3 m cell, a 1.5 m high opening and a 0.9 m sill, the half height is 0.25 and the
    // opening's centre lies at 0.3 + 0.25 = 0.55 of the cell.
    rows.push_back({half.x, half.y, look.Sill * cells.y + half.y, 2.0f * look.Frame * cells.x});
    rows.push_back({isGlass, look.Lit, look.FrameTone, look.GlassTint});
}

}  // namespace

std::vector<Vector4> LoadPatternTable() {
    OrderedMap<std::string, PatternLook> looks;
    Assets::Read(Content::Document("config/Patterns"), ValueOf(looks));
    std::vector<Vector4> rows;
    for (const Pattern pattern : EnumValues<Pattern>()) {
        const PatternLook* look = looks.Find(EnumName(pattern));
        if (!look) {
            throw Error("config/Patterns.json has no look for the pattern {}", EnumName(pattern));
        }
        AppendRows(*look, rows);
    }
    return rows;
}

PatternSet GlazedPatterns(std::span<const Vector4> table) {
    PatternSet glazed;
    // A pattern counts only when all five of its rows are there: from 12 rows patterns 0 and 1 are
    // read, and the rest stay unglazed.
    for (int pattern = 0; pattern < PatternCount && (pattern + 1) * RowsAPattern <= std::ssize(table); ++pattern) {
        glazed[pattern] = table[pattern * RowsAPattern + GlazingRow].x > 0.0f;
    }
    return glazed;
}

}  // namespace Engine
