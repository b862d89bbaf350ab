/*
 * Builds a program from a variant's two stages and lists its active uniforms, so that callers set
 * values by walking that list instead of asking for names. The constructor compiles, fixes the
 * input locations, links and then lists; a failure on the way throws, and the handles free what
 * was made. Uniform::Set afterwards picks the OpenGL call from the kind of value held.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/base/Enumeration.h"
#include "engine/base/Error.h"

namespace Engine::Gpu {

namespace {

using TextBuffer = std::array<char, 2048>;

Handle Compile(const std::filesystem::path& folder, const ShaderVariant& variant, Stage stage) {
    const std::string source = AssembleShader(folder, variant, stage);
    const char* text = source.c_str();
    Handle shader = Handle::NewShader(stage == Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        TextBuffer message{};
        // The log is cut to fit the buffer, its closing zero included.
        glGetShaderInfoLog(shader.Name(), message.size(), nullptr, message.data());
        throw Error("the shader {} does not compile: {}", variant.Name, message.data());
    }
    return shader;
}

// The uniform's declared type decides how many components are sent, since OpenGL rejects a call
// whose size doesn't match. Surplus components are dropped.
void SetVector(const Uniform& uniform, Vector4 vector) {
    switch (uniform.Type) {
        case GL_FLOAT:
            return glUniform1f(uniform.Location, vector.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(uniform.Location, vector.x, vector.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(uniform.Location, vector.x, vector.y, vector.z);
        default:
            return glUniform4f(uniform.Location, vector.x, vector.y, vector.z, vector.w);
    }
}

}  // namespace

void Uniform::Set(const UniformValue& value) const {
    if (const auto* vector = std::get_if<Vector4>(&value)) {
        SetVector(*this, *vector);
    } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
        // Without transposing, the sixteen floats are taken in memory order, column by column.
        glUniformMatrix4fv(Location, 1, GL_FALSE, &(*matrix)[0].x);
    } else if (const auto* vectors = std::get_if<std::span<const Vector4>>(&value)) {
        glUniform4fv(Location, static_cast<GLsizei>(vectors->size()), &vectors->data()->x);
    } else {
        // The sampler already holds its unit's number, so only the texture bound to that unit
        // changes.
        glActiveTexture(GL_TEXTURE0 + TextureUnit);
        glBindTexture(GL_TEXTURE_2D, std::get<TextureName>(value).Name);
    }
}

Program::Program(const std::filesystem::path& folder, const ShaderVariant& variant) {
    const std::array stages{Compile(folder, variant, Stage::Vertex), Compile(folder, variant, Stage::Fragment)};
    for (const Handle& shader : stages) {
        glAttachShader(handle.Name(), shader.Name());
    }
    for (const Attribute attribute : EnumValues<Attribute>()) {
        // Locations take effect at the next link, so they are bound before it. Position, for one,
        // becomes "aPosition" at location 0, the same slot the vertex arrays use.
        glBindAttribLocation(handle.Name(), static_cast<GLuint>(attribute), ("a" + EnumName(attribute)).c_str());
    }
    glLinkProgram(handle.Name());
    // The linked program keeps what it needs; detached, the stages' own sources and code are freed with their handles.
    for (const Handle& shader : stages) {
        glDetachShader(handle.Name(), shader.Name());
    }
    GLint isLinked = GL_FALSE;
    glGetProgramiv(handle.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        TextBuffer message{};
        glGetProgramInfoLog(handle.Name(), message.size(), nullptr, message.data());
        throw Error("the shader {} does not link: {}", variant.Name, message.data());
    }
    ListUniforms();
}

void Program::Use() const {
    glUseProgram(handle.Name());
}

void Program::ListUniforms() {
    // glUniform1i below writes to the program in use, so this one must be.
    Use();
    GLint count = 0;
    glGetProgramiv(handle.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        TextBuffer spelling{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(handle.Name(), index, spelling.size(), nullptr, &elements, &type, spelling.data());
        const std::string name = spelling.data();
        // An array is reported with its first element, as in "uItems[0]". The location is asked
        // for under that spelling, while the stored name ends before the bracket to match the
        // names callers use.
        Uniform uniform{name.substr(0, name.find('[')), glGetUniformLocation(handle.Name(), name.c_str()), type};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Samplers take units 0, 1, 2 and so on in the order listed, so no two in a program
            // share one.
            uniform.TextureUnit = nextUnit++;
            glUniform1i(uniform.Location, uniform.TextureUnit);
        }
        uniforms.push_back(std::move(uniform));
    }
}

}  // namespace Engine::Gpu
