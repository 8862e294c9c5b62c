/*
 * Replays a recorded frame as GL calls. All the vertices are uploaded at once, then the batches
 * are drawn in order, with GL's scissor, stencil and colour mask changed when a batch's clip
 * differs from the last. Three programs share one vertex shader and one set of attribute numbers,
 * so the buffers and attribute arrays set up in the constructor serve them all. Each frame ends by
 * undoing its clip, on which the next one relies.
 */
#include "engine/render/Pipeline.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { POSITION, TEX_COORD, COLOR };

constexpr const char* VERTEX_SHADER = R"(
    uniform vec4 toClipSpace;
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
        place = texCoord;
        tint = color;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* FRAGMENT_PRELUDE = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 place;
    varying vec4 tint;
)";
constexpr const char* PLAIN = "void main() { gl_FragColor = tint; }";
constexpr const char* TEXTURED = "void main() { gl_FragColor = texture2D(picture, place) * tint; }";
// Used while a mask is written, with colour writes off: what counts is which pixels are discarded,
// since those leave the stencil alone.
constexpr const char* ALPHA_TESTED = R"(
    void main() {
        if (texture2D(picture, place).a * tint.a <= threshold) discard;
        gl_FragColor = tint;
    })";

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL merely marks an attached shader for deletion, so it lives as long as the program holds
    // it.
    glDeleteShader(shader);
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < Batch::MOST_QUADS; ++quad) {
        // Two triangles that share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5,
        // 7. Sixteen-bit indices reach 65536 vertices, so MOST_QUADS must not exceed 16384.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

// The indices start from zero for every batch, so the attribute pointers are moved to its first
// quad instead. With a buffer bound, GL takes these pointers as byte offsets into it.
void pointAtQuad(int quad) {
    const auto at = [quad](size_t member) {
        return reinterpret_cast<const void*>(sizeof(Vertex) * 4 * quad + member);
    };
    constexpr GLsizei STRIDE = sizeof(Vertex);
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, position)));
    glVertexAttribPointer(TEX_COORD, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, at(offsetof(Vertex, color)));
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled) glEnable(capability);
    else glDisable(capability);
}

void applyScissor(const Rect& rect, const Rect& view, const Viewport& viewport) {
    const auto column = [&](float x) {
        return static_cast<int>(std::lround((x - view.minX()) / view.size.width * viewport.width));
    };
    const auto row = [&](float y) {
        return static_cast<int>(
            std::lround((y - view.minY()) / view.size.height * viewport.height));
    };
    // Edges are rounded, not widths, so that rectangles sharing an edge neither overlap nor leave
    // a gap. At 2 pixels to a point, 10.2 to 20.4 becomes columns 20 to 41, which is 21 wide.
    const int left = column(rect.minX()), bottom = row(rect.minY());
    glScissor(viewport.x + left, viewport.y + bottom, column(rect.maxX()) - left,
              row(rect.maxY()) - bottom);
}

void applyClip(const Clip& clip, const Pipeline::Frame& frame) {
    setEnabled(GL_SCISSOR_TEST, clip.scissor.has_value());
    if (clip.scissor) applyScissor(*clip.scissor, frame.view, frame.viewport);

    // GL writes to the stencil just while its test is enabled, so writing a mask needs it even
    // when no bits are required.
    setEnabled(GL_STENCIL_TEST, clip.requiredBits != 0 || clip.writtenBit != 0);
    // One reference value serves for the test and for the bit that is written.
    const GLint reference = clip.requiredBits | (clip.clearsBit ? 0 : clip.writtenBit);
    // With required bit 1 and written bit 2 the reference is 3: the test compares bit 1 alone, and
    // replacing changes bit 2 alone. For an inverted mask the reference is 1, so bit 2 is cleared
    // where the shape is.
    glStencilFunc(GL_EQUAL, reference, clip.requiredBits);
    glStencilOp(GL_KEEP, GL_KEEP, clip.writtenBit ? GL_REPLACE : GL_KEEP);
    glStencilMask(clip.writtenBit);
    const GLboolean paints = clip.writtenBit == 0;
    glColorMask(paints, paints, paints, paints);
}

void resetMaskBit(const Clip& clip) {
    // The stencil mask and scissor also limit glClear, so applyClip must have run for this clip:
    // then the other masks' bits survive. An inverted mask starts with its bit set, for the shapes
    // to clear.
    glClearStencil(clip.clearsBit ? clip.writtenBit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Pipeline& Pipeline::get() {
    // Built on the first call, which is when the shaders are compiled and the buffers made.
    static Pipeline pipeline;
    return pipeline;
}

Pipeline::Pipeline()
    : _plain(link(PLAIN)), _textured(link(TEXTURED)), _alphaTested(link(ALPHA_TESTED)) {
    // Both buffers are left bound, and the later uploads, pointers and draw calls go to whatever
    // is bound.
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadQuadIndices();
    for (Attribute attribute : {POSITION, TEX_COORD, COLOR}) glEnableVertexAttribArray(attribute);
    // For premultiplied colours: the source is added whole, and what lies beneath is dimmed by the
    // source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Pipeline::Program Pipeline::link(const char* fragmentSource) {
    const GLuint handle = glCreateProgram();
    attachShader(handle, GL_VERTEX_SHADER, {VERTEX_SHADER});
    attachShader(handle, GL_FRAGMENT_SHADER, {FRAGMENT_PRELUDE, fragmentSource});
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(handle, POSITION, "position");
    glBindAttribLocation(handle, TEX_COORD, "texCoord");
    glBindAttribLocation(handle, COLOR, "color");
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(handle, sizeof reason, nullptr, reason);
        logError("Cannot build a shader: %s", reason);
    }
    return {handle, glGetUniformLocation(handle, "toClipSpace"),
            glGetUniformLocation(handle, "threshold")};
}

void Pipeline::draw(const Frame& frame) {
    const auto& [x, y, width, height] = frame.viewport;
    glViewport(x, y, width, height);
    const auto [red, green, blue, alpha] = frame.background;
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
    // Relies on the scissor being off and the colour mask on, as GL starts out and as the end of
    // this method leaves them.
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, frame.vertices.size_bytes(), frame.vertices.data(),
                 GL_STREAM_DRAW);

    Clip applied;
    for (const Batch& batch : frame.batches) {
        if (batch.clip != applied) applyClip(applied = batch.clip, frame);
        // A batch without quads stands for the reset of a mask's bit; its clip has just been
        // applied, as the reset needs.
        if (batch.quadCount == 0) resetMaskBit(batch.clip);
        else drawQuads(batch, frame.view);
    }
    applyClip({}, frame);
}

const Pipeline::Program& Pipeline::programFor(const Batch& batch) const {
    if (!batch.texture) return _plain;
    // A mask's shape needs the picture only if some alpha can fail the test. From a threshold of 1
    // on, the test is left out and the whole quad counts.
    if (batch.clip.writtenBit == 0) return _textured;
    return batch.clip.alphaThreshold < 1 ? _alphaTested : _plain;
}

void Pipeline::drawQuads(const Batch& batch, const Rect& view) const {
    // A texture that cannot be bound costs its own batch; the rest of the frame is still drawn.
    if (batch.texture && !batch.texture->bind()) return;

    const Program& program = programFor(batch);
    glUseProgram(program.handle);
    // Maps the view onto -1 to 1: for a view from 0 to 100 the scale is 0.02 and the offset -1, so
    // 50 lands on 0.
    const Vec2 scale{2 / view.size.width, 2 / view.size.height};
    glUniform4f(program.toClipSpace, scale.x, scale.y, -view.midX() * scale.x,
                -view.midY() * scale.y);
    // A program that does not use the threshold has location -1, which GL ignores.
    glUniform1f(program.threshold, batch.clip.alphaThreshold);
    setEnabled(GL_BLEND, batch.blends);

    pointAtQuad(batch.firstQuad);
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
