/*
 * Builds the text of one shader stage: a preamble with the version and the variant's macros, then
 * the variant's file with its includes expanded in place. One list of file names is shared by the
 * whole recursion; it keeps a file from being taken in twice and also gives each file its number
 * for `#line`.
 */
#include "engine/render/gpu/ShaderSource.h"

#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/render/Pattern.h"

namespace Engine::Gpu {

namespace {

// GLSL wants `#version` before everything else, so the preamble leads. A choice that is off leaves
// its macro undefined, while SHADOW_TAPS and PATTERN_COUNT are defined in every variant, with a
// number.
std::string Preamble(const ShaderVariant& variant, Stage stage) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    text += stage == Stage::Vertex ? "#define VERTEX\n#define varying out\n"
                                   : "#define FRAGMENT\n#define varying in\nout vec4 oColor;\n";
    text += variant.IsForMesh ? "#define MESH\n" : "";
    text += variant.IsPatterned ? "#define PATTERNED\n" : "";
    text += variant.IsGlazed ? "#define GLAZED\n" : "";
    text += variant.IsClearedNearLens ? "#define CLEARS_NEAR_LENS\n" : "";
    text += variant.IsTextured ? "#define TEXTURED\n" : "";
    text += variant.IsDoubleSided ? "#define DOUBLE_SIDED\n" : "";
    return text + fmt::format("#define SHADOW_TAPS {}\n#define PATTERN_COUNT {}\n", variant.ShadowTaps, PatternCount);
}

void AppendFile(const std::filesystem::path& folder, const std::string& name, List<std::string>& included,
                std::string& text) {
    constexpr std::string_view Directive = "#include \"";
    // The name is listed before the file is read, so files that include each other end here
    // instead of recursing forever.
    if (!included.AddUnique(name)) {
        return;
    }
    std::ifstream file(folder / name);
    if (!file) {
        throw Error("there is no shader file {}", name);
    }
    // The compiler's messages then give the line in its own file, after the file's place in the order of inclusion.
    const int fileNumber = included.Count() - 1;
    text += fmt::format("#line 1 {}\n", fileNumber);
    int lineNumber = 1;
    for (std::string line; std::getline(file, line); ++lineNumber) {
        if (line.starts_with(Directive) && line.ends_with('"')) {
            // For `#include "a.glsl"`, 17 characters less the 10 of the directive and the closing
            // quote leave the 6 of the name.
            AppendFile(folder, line.substr(Directive.size(), line.size() - Directive.size() - 1), included, text);
            text += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
        } else {
            text += line + '\n';
        }
    }
}

}  // namespace

std::string AssembleShader(const std::filesystem::path& folder, const ShaderVariant& variant, Stage stage) {
    std::string text = Preamble(variant, stage);
    List<std::string> included;
    AppendFile(folder, variant.Name + ".glsl", included, text);
    return text;
}

}  // namespace Engine::Gpu
