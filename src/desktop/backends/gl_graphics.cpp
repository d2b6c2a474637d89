/*
 * Draws batches of textured, coloured quads with a single OpenGL ES 2 program. The constructor
 * binds the program, both buffers and the vertex layout once, and the drawing code relies on their
 * staying bound. BeginFrame() clears and sets the viewport and design size for the frame;
 * DrawQuads() then refills the vertex buffer for each batch and draws it with fixed indices. A
 * current GL context is needed throughout, including when textures are destroyed.
 */
#include "desktop/backends/gl_graphics.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/log.h"
#include "desktop/window.h"
#include "engine/director.h"
#include "engine/texture.h"

namespace Desktop {
namespace {

using Engine::PixelFormat;
using Engine::Vertex;

// All that 16-bit indices reach.
constexpr size_t kQuadsPerCall = 16384;

// Attribute slots shared by BuildProgram(), which ties them to the shader's names, and
// DescribeAttribute(), which feeds them.
enum Attribute : GLuint { kPosition, kTexCoord, kColour };

// Maps design units to clip space, with the origin at the bottom left: at a design width of 800, x
// = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr char kVertexShader[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_designSize;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot address every texel of a large atlas.
constexpr char kFragmentShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// A compile error is not reported here; it makes the link in BuildProgram() fail. Deleting the
// attached shader only flags it, and GL frees it along with the program.
void AttachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bindings take effect at the next link, so they must come before glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColour, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw StartUpError(std::string("the graphics driver refused the shaders: ") + reason);
    }
    return program;
}

void UploadQuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles share the edge between corners 1 and 2, so a quad's corners must come in
        // zigzag order. Quad 1 yields 4, 5, 6, 7, 6, 5, and the last quad ends at 16383 * 4 + 3 =
        // 65535, the largest GLushort.
        for (const size_t corner : {0, 1, 2, 3, 2, 1}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void DescribeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0. The call
    // also records the buffer bound to GL_ARRAY_BUFFER, into which `offset` points.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

class GlTexture final : public Engine::Texture {
public:
    GlTexture(const void* texels, PixelFormat format, int width, int height) : Texture(format, width, height) {
        glGenTextures(1, &name_);
        Bind();
        // The default filter expects mipmaps, and without them the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Core ES 2 demands clamping for sides that are not powers of two; it also keeps linear
        // filtering from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // ES 2 wants the internal format to equal the pixel format, hence Channels() twice.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(Channels()), width, height, 0, Channels(), Type(), texels);
    }
    ~GlTexture() override { glDeleteTextures(1, &name_); }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

    // Replaces the whole picture, so `texels` must have the size and format given at creation.
    void Update(const void* texels) override {
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), Channels(), Type(), texels);
        // Otherwise the smaller levels would go on showing the old picture.
        if (hasMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    }

    void GenerateMipmaps() override {
        Bind();
        glGenerateMipmap(GL_TEXTURE_2D);
        // Switched only once the levels exist; hasMipmaps_ then makes Update() rebuild them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        hasMipmaps_ = true;
    }

private:
    GLenum Channels() const { return Format() == PixelFormat::RGB565 ? GL_RGB : GL_RGBA; }
    GLenum Type() const { return Format() == PixelFormat::RGB565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE; }

    GLuint name_ = 0;
    bool hasMipmaps_ = false;
};

}  // namespace

GlGraphics::GlGraphics(const Window& window) : window_(window), program_(BuildProgram()) {
    glUseProgram(program_);
    designSizeUniform_ = glGetUniformLocation(program_, "u_designSize");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
    // RGB565 rows are packed to 2 bytes: three pixels take 6, but the default alignment of 4 would
    // step 8 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glDisable(GL_DITHER);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);

    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    UploadQuadIndices();
    glGenBuffers(1, &vertexBuffer_);
    // Must be bound before the attributes are described, since each description captures the
    // current buffer.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    DescribeAttribute(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
    DescribeAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

GlGraphics::~GlGraphics() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
}

std::shared_ptr<Engine::Texture> GlGraphics::CreateTexture(const void* texels, PixelFormat format, int width,
                                                           int height) {
    // Callers must be ready for null. A side exactly at the limit is still accepted.
    if (std::max(width, height) > largestTexture_) {
        Log("A %d x %d picture is too large for this graphics card", width, height);
        return nullptr;
    }
    return std::make_shared<GlTexture>(texels, format, width, height);
}

void GlGraphics::BeginFrame(Engine::Size designSize) {
    // Only the clear writes alpha: a compositor would show the desktop through anything less than 1.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear ignores the viewport, so the bars around the picture turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    // Rounds to the nearest pixel, where a plain cast would turn 99.99 into 99.
    const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
    const auto [origin, size] = Engine::Letterbox(designSize, window_.DrawableSize());
    glViewport(whole(origin.x), whole(origin.y), whole(size.width), whole(size.height));
    glUniform2f(designSizeUniform_, designSize.width, designSize.height);
}

void GlGraphics::DrawQuads(const Engine::Texture& texture, Engine::Blend blend, std::span<const Engine::Quad> quads) {
    // The cast is unchecked: the texture must come from this class's CreateTexture().
    static_cast<const GlTexture&>(texture).Bind();
    (blend == Engine::Blend::Alpha ? glEnable : glDisable)(GL_BLEND);
    // Splits what 16-bit indices cannot reach: 40000 quads go out as 16384, 16384 and 7232. An
    // empty span draws nothing.
    while (!quads.empty()) {
        const auto batch = quads.first(std::min(quads.size(), kQuadsPerCall));
        // Each batch starts at the front of the buffer, so the same indices fit every time. Giving
        // the buffer new storage lets the driver keep the old data for draws still pending.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size_bytes()), batch.data(), GL_STREAM_DRAW);
        // Six indices per quad; the null pointer means offset 0 in the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        quads = quads.subspan(batch.size());
    }
}

Engine::Image GlGraphics::ReadPixels() const {
    const Engine::Size size = window_.DrawableSize();
    Engine::Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    // Signed and wider than int on 64-bit machines, as it also serves as the iterator step between
    // rows.
    const ptrdiff_t pitch = ptrdiff_t{image.width} * 4;
    image.pixels.resize(pitch * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL's first row is the bottom one.
    const auto row = [&](int y) { return image.pixels.begin() + y * pitch; };
    // Swaps rows from the outside in: with 5 rows, 0 trades with 4 and 1 with 3, while row 2
    // stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

}  // namespace Desktop
