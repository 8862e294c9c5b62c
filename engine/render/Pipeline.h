#pragma once

#include <span>

#include "engine/render/Batch.h"

namespace engine {

/// The shaders and buffers that turn recorded batches into GL calls.
class Pipeline {
public:
    struct Frame {
        Rect view;
        Viewport viewport;
        Color background;
        std::span<const Vertex> vertices;
        std::span<const Batch> batches;
    };

    /// There must be a GL context.
    static Pipeline& get();

    void draw(const Frame& frame);

private:
    struct Program {
        unsigned handle = 0;
        int toClipSpace = -1;
        int threshold = -1;
    };

    Pipeline();
    static Program link(const char* fragmentSource);
    const Program& programFor(const Batch& batch) const;
    void drawQuads(const Batch& batch, const Rect& view) const;

    Program _plain;
    Program _textured;
    Program _alphaTested;
};

}  // namespace engine
