#pragma once

#include <utility>

namespace Engine::Gpu {

/// Owns one OpenGL object. It must go before the context does.
class Handle {
public:
    static Handle NewBuffer();
    static Handle NewVertexArray();
    static Handle NewTexture();
    static Handle NewFramebuffer();
    static Handle NewRenderbuffer();
    static Handle NewShader(unsigned stage);
    static Handle NewProgram();

    Handle() = default;
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// OpenGL's number for the object; 0 for none.
    unsigned Name() const { return name; }

private:
    using Release = void (*)(unsigned);

    Handle(unsigned name, Release release) : name(name), release(release) {}

    unsigned name = 0;
    Release release = nullptr;
};

}  // namespace Engine::Gpu
