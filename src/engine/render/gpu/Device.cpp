/*
 * Turns a draw list into OpenGL calls for one pass. Draw uploads the list's instances, painted
 * vertices and indices once, then finds a material, program and drawing state for each command
 * before DrawMesh or DrawPaint reads its slice of those shared buffers. Meshes and painted
 * geometry have a vertex array each: the mesh one is pointed at new buffers for each draw, while
 * the painted one is laid out once in the constructor. Textures, mesh buffers and programs come
 * from the resources, which make them when first asked.
 */
#include "engine/render/gpu/Device.h"

#include <GLES3/gl3.h>

#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"
#include "engine/render/frame/DrawList.h"

namespace Engine::Gpu {

namespace {

// What a software rasteriser's threads are handed at a time: smaller batches add hand-overs, at each of which every
// thread waits for the slowest, and larger ones leave them idle while this thread transforms the next batch. On the
// street fight, 3000 and 12000 measured no better.
constexpr int TrianglesAFlush = 6000;
constexpr float ShadowSlopeBias = 1.3f;  // in depth steps across one texel
constexpr float ShadowDepthBias = 1.0f;  // in least steps of depth

GLuint SlotOf(Attribute attribute) {
    return static_cast<GLuint>(attribute);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an attribute from a field of the records in the bound buffer.
template <class Record>
void Feed(Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(SlotOf(attribute));
    // Whatever is not a float is normalised, so a byte of 255 reaches the shader as 1.0 and a byte
    // of 51 as 0.2.
    glVertexAttribPointer(SlotOf(attribute), components, type, type != GL_FLOAT, sizeof(Record), BufferOffset(offset));
}

// The brush's material wins; without one, meshes and painted geometry fall back to different
// defaults, so there is a material to read from in either case.
const Material& MaterialOf(const DrawCommand& command) {
    if (command.Brush.Material) {
        return *command.Brush.Material;
    }
    return command.Mesh ? Material::Standard() : Material::Plain();
}

// The brush's own texture stands in for the main texture alone; other names go to the material and
// the brush's properties. The result may be null, which Resources::NameOf turns into white.
const Texture* TextureOf(const Brush& brush, const Material& material, std::string_view name) {
    if (name == Material::MainTextureName && brush.Texture) {
        return brush.Texture;
    }
    return material.FindTexture(name, brush.Properties);
}

void Switch(GLenum capability, bool isOn) {
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlending(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Additive:
            // The target's alpha stays as it was: the source's counts for nothing and the target's
            // in full.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Premultiplied:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Multiply:
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        default:
            // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75, where the colour's factors would give 0.5. Opaque lands here too, but
            // with blending off the factors have no effect.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Sets the state that differs between commands in full each time, so that nothing carries over
// from the command before.
void SetDrawingState(const DrawCommand& command, const Material& material, const Pass& pass, bool isClearedNearLens) {
    const bool isSolid = material.Blend == BlendMode::Opaque;
    // An opaque material that its properties make transparent is blended by alpha, yet still
    // writes depth, since the depth mask below goes by the material's own mode.
    const bool isFaded = isSolid && material.IsTransparent(command.Brush.Properties);
    SetBlending(isFaded ? BlendMode::Alpha : material.Blend);
    // Alpha becomes a share of the samples only where it isn't also used for blending; with both,
    // it would count twice.
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, pass.IsMultisampled && isClearedNearLens && isSolid && !isFaded);
    Switch(GL_DEPTH_TEST, pass.What != Pass::Kind::Overlay && material.DepthTest);
    glDepthMask(isSolid);
    Switch(GL_CULL_FACE, command.Mesh && !material.DoubleSided);
    // Clockwise triangles face front. A mirrored placement turns their winding round on the
    // screen, so the rule turns with it; otherwise culling would remove the wrong side.
    glFrontFace(command.IsMirrored ? GL_CCW : GL_CW);
    std::optional<Rect> clip = command.Brush.Clip;
    if (clip) {
        // The brush's clip is brought to target pixels before it meets the pass's scissor, which
        // is in pixels already: at a scale of 2, a clip from 10 to 20 becomes 20 to 40. With
        // neither, the rectangle stays empty.
        clip = Rect::FromCorners(clip->Min() * pass.ClipScale, clip->Max() * pass.ClipScale);
    }
    if (pass.Scissor) {
        clip = clip ? Intersection(*clip, *pass.Scissor) : *pass.Scissor;
    }
    SetScissor(clip);
}

}  // namespace

Device::Device() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are Mesa's software rasterisers, known by the renderer string of the current context.
    isSoftware = Text::Contains(driver, "llvmpipe") || Text::Contains(driver, "softpipe");
    glDisable(GL_DITHER);
    // A fragment at exactly the depth already stored passes, so the later of two coinciding
    // surfaces shows.
    glDepthFunc(GL_LEQUAL);
    // The amounts are set once for the context; Draw only switches the offset on for shadow passes
    // and off for others.
    glPolygonOffset(ShadowSlopeBias, ShadowDepthBias);

    glBindVertexArray(meshLayout.Name());
    // These inputs advance once per instance instead of once per vertex. The divisor is kept in
    // the vertex array and outlasts the new pointers that DrawMesh sets.
    for (const Attribute each :
         {Attribute::PlacementX, Attribute::PlacementY, Attribute::PlacementZ, Attribute::Tint}) {
        glVertexAttribDivisor(SlotOf(each), 1);
    }
    glBindVertexArray(paintLayout.Name());
    // Each pointer remembers the buffer bound when it is set, so this binding comes first. Draw
    // later refills the same buffer object, which leaves the pointers valid.
    glBindBuffer(GL_ARRAY_BUFFER, paintVertices.Name());
    Feed<PaintVertex>(Attribute::Position, 3, GL_FLOAT, offsetof(PaintVertex, Position));
    Feed<PaintVertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(PaintVertex, Uv));
    Feed<PaintVertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, Color));
    Feed<PaintVertex>(Attribute::Extra, 4, GL_FLOAT, offsetof(PaintVertex, Extra));

    // Under a mesh's shader, a painter's geometry stays where it is and is lit as if it faced up.
    glVertexAttrib4f(SlotOf(Attribute::Normal), 0.0f, 1.0f, 0.0f, 0.0f);
    // These constants belong to the context, not to the vertex array, and serve wherever an input
    // has no array enabled, as in the painted layout.
    glVertexAttrib4f(SlotOf(Attribute::Surface), 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(SlotOf(Attribute::PlacementX), 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(SlotOf(Attribute::PlacementY), 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(SlotOf(Attribute::PlacementZ), 0.0f, 0.0f, 1.0f, 0.0f);
}

void Device::Prepare(const DrawList& list) {
    for (const DrawCommand& command : list.Commands()) {
        const Material& material = MaterialOf(command);
        // The name is dropped; the call matters for making or refreshing the copy. Left until
        // Draw, a stale texture would be bound for its upload on whichever unit is active,
        // displacing a sampler's texture set there before.
        resources.NameOf(TextureOf(command.Brush, material, Material::MainTextureName));
        for (const MaterialProperties* properties : {&material.Properties, command.Brush.Properties}) {
            if (properties) {
                for (const auto& [name, texture] : properties->Textures) {
                    resources.NameOf(texture.Get());
                }
            }
        }
    }
}

void Device::Draw(const DrawList& list, const Pass& pass) {
    // The index buffer binding is part of the bound vertex array. With the painted layout bound,
    // the upload of the indices below also attaches them to it, and DrawPaint relies on that.
    glBindVertexArray(paintLayout.Name());
    Upload(GL_ARRAY_BUFFER, instances, std::as_bytes(std::span(list.Instances())));
    Upload(GL_ARRAY_BUFFER, paintVertices, std::as_bytes(std::span(list.Vertices())));
    Upload(GL_ELEMENT_ARRAY_BUFFER, paintIndices, std::as_bytes(std::span(list.Indices())));
    Switch(GL_POLYGON_OFFSET_FILL, pass.What == Pass::Kind::Shadow);
    // The new pass may have other values, so even the program used last must be given them again.
    programInUse = nullptr;
    int trianglesHandedOver = counts.Triangles;
    for (const DrawCommand& command : list.Commands()) {
        const Material& material = MaterialOf(command);
        // This precedes UseShader, which may upload a mesh's indices and so change the index
        // binding of the bound layout. Were the painted layout still bound, it would lose its own
        // indices.
        glBindVertexArray(command.Mesh ? meshLayout.Name() : paintLayout.Name());
        // A shader that could not be built costs only the commands that use it.
        if (!UseShader(command, material, pass)) {
            continue;
        }
        SetDrawingState(command, material, pass,
                        command.Mesh && resources.BuffersOf(*command.Mesh, command.IsCoarse).IsClearedNearLens);
        if (command.Mesh) {
            DrawMesh(command);
        } else {
            DrawPaint(command);
        }
        ++counts.DrawCalls;
        // In software this thread transforms vertices while others fill pixels, but those start only at a flush.
        if (isSoftware && counts.Triangles - trianglesHandedOver >= TrianglesAFlush) {
            glFlush();
            trianglesHandedOver = counts.Triangles;
        }
    }
    // The other switches are set anew for each command; this one would linger for whatever is
    // drawn outside Draw.
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
}

void Device::Finish() {
    glFinish();
}

bool Device::UseShader(const DrawCommand& command, const Material& material, const Pass& pass) {
    // One variant casts all shadows, painted geometry included: the constant inputs set in the
    // constructor let that pass through a mesh's shader.
    ShaderVariant variant{.Name = "ShadowCaster", .IsForMesh = true};
    if (pass.What != Pass::Kind::Shadow) {
        const MeshBuffers* buffers = command.Mesh ? &resources.BuffersOf(*command.Mesh, command.IsCoarse) : nullptr;
        const bool isPatterned = buffers && buffers->IsPatterned;
        // Each different combination of these values is a program of its own. Glazing needs a
        // pattern that both the mesh and the pass have: patterns 1 and 3 against 3 and 5 share 3.
        // Painted geometry gets none of the mesh features and no shadow taps.
        variant = {.Name = material.Shader,
                   .IsForMesh = command.Mesh != nullptr,
                   .IsPatterned = isPatterned,
                   .IsGlazed = isPatterned && (buffers->Patterns & pass.GlazedPatterns).any(),
                   .IsClearedNearLens = buffers && buffers->IsClearedNearLens,
                   .IsTextured = TextureOf(command.Brush, material, Material::MainTextureName) ||
                                 pass.Uniforms.Contains(Material::MainTextureName),
                   .IsDoubleSided = command.Mesh && material.DoubleSided,
                   .ShadowTaps = command.Mesh && material.ReceivesShadows ? pass.ShadowTaps : 0};
    }
    const Program* program = resources.ProgramOf(variant);
    if (!program) {
        return false;
    }
    // The exchange yields the program before this one: for commands using A, A, B, A, it is newly
    // used at the first, third and fourth.
    const bool isNewlyUsed = std::exchange(programInUse, program) != program;
    program->Use();
    for (const Uniform& uniform : program->Uniforms()) {
        // Names that start with "u" belong to the pass and are set only when the program is newly
        // used; the rest are properties, set for each command. A pass uniform without a value in
        // the pass is skipped and keeps what the program last held.
        const bool isProperty = !uniform.Name.starts_with('u');
        const UniformValue* shared = isProperty || isNewlyUsed ? pass.Uniforms.Find(uniform.Name) : nullptr;
        if (shared) {
            uniform.Set(*shared);
        } else if (isProperty) {
            uniform.Set(PropertyValue(uniform, command.Brush, material));
        }
    }
    return true;
}

UniformValue Device::PropertyValue(const Uniform& uniform, const Brush& brush, const Material& material) {
    if (uniform.IsSampler()) {
        return resources.NameOf(TextureOf(brush, material, uniform.Name));
    }
    return material.FindValue(uniform.Name, brush.Properties);
}

void Device::DrawMesh(const DrawCommand& command) {
    const MeshBuffers& buffers = resources.BuffersOf(*command.Mesh, command.IsCoarse);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices.Name());
    Feed<Vertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, Uv));
    Feed<Vertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
    Feed<Vertex>(Attribute::Surface, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Pattern));
    // A pose replaces positions and normals only; the rest still comes from the mesh's buffer.
    // Both are read with the same indices, so posed vertices must match the mesh's in number and
    // order.
    if (command.Posed.empty()) {
        Feed<Vertex>(Attribute::Position, 3, GL_FLOAT, offsetof(Vertex, Position));
        Feed<Vertex>(Attribute::Normal, 3, GL_FLOAT, offsetof(Vertex, Normal));
    } else {
        Upload(GL_ARRAY_BUFFER, posedVertices, std::as_bytes(command.Posed));
        Feed<PosedVertex>(Attribute::Position, 3, GL_FLOAT, offsetof(PosedVertex, Position));
        Feed<PosedVertex>(Attribute::Normal, 3, GL_FLOAT, offsetof(PosedVertex, Normal));
    }

    // OpenGL ES 3.0 has no first instance in its draw calls, so the pointers themselves start at
    // the command's first record. Placement is read as three vectors back to back at the record's
    // start.
    const std::size_t first = command.First * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    Feed<Instance>(Attribute::PlacementX, 4, GL_FLOAT, first);
    Feed<Instance>(Attribute::PlacementY, 4, GL_FLOAT, first + sizeof(Vector4));
    Feed<Instance>(Attribute::PlacementZ, 4, GL_FLOAT, first + 2 * sizeof(Vector4));
    Feed<Instance>(Attribute::Tint, 4, GL_UNSIGNED_BYTE, first + offsetof(Instance, Tint));

    const auto copies = static_cast<GLsizei>(command.Count);
    std::size_t firstIndex = 0;
    auto indexCount = static_cast<GLsizei>(buffers.IndexCount);
    // A negative part means the whole mesh. A part's start counts indices, so the draw call turns
    // it into bytes: index 36 lies at byte 144.
    if (command.Part >= 0) {
        const MeshPart part = command.Mesh->Form(command.IsCoarse).Part(command.Part);
        firstIndex = part.FirstIndex;
        indexCount = static_cast<GLsizei>(part.IndexCount);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices.Name());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            copies);
    // 36 indices in 5 copies count as 12 * 5 = 60 triangles.
    counts.Triangles += indexCount / 3 * copies;
}

// Here First and Count measure indices, whereas for a mesh they measure instances. The painted
// layout must be bound, with the list's indices attached.
void Device::DrawPaint(const DrawCommand& command) {
    const auto indexCount = static_cast<GLsizei>(command.Count);
    glDrawElements(command.IsLines ? GL_LINES : GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   BufferOffset(command.First * sizeof(std::uint32_t)));
    counts.Triangles += command.IsLines ? 0 : indexCount / 3;
}

}  // namespace Engine::Gpu
