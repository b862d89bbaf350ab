/*
 * Pairs each new OpenGL name with the function that deletes it, so that one destructor serves all
 * kinds of object. Names come from the current context, which must also be current when a handle
 * is destroyed.
 */
#include "engine/render/gpu/Handle.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace

Handle Handle::NewBuffer() {
    return {Generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

Handle Handle::NewVertexArray() {
    return {Generate(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

Handle Handle::NewTexture() {
    return {Generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

Handle Handle::NewFramebuffer() {
    return {Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

Handle Handle::NewRenderbuffer() {
    return {Generate(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

Handle Handle::NewShader(unsigned stage) {
    return {glCreateShader(stage), glDeleteShader};
}

Handle Handle::NewProgram() {
    return {glCreateProgram(), glDeleteProgram};
}

// Swapping hands the old object to the other handle, whose destructor frees it. A move
// construction swaps with an empty handle, which leaves the source nothing to release.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(name, other.name);
    std::swap(release, other.release);
    return *this;
}

Handle::~Handle() {
    if (release) {
        release(name);
    }
}

}  // namespace Engine::Gpu
