/*
 * Declares the pass that draws a DrawList with one program and one set of buffers; it borrows the
 * texture cache by reference, so the cache must outlive it.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/TextureCache.h"

namespace Engine {

/// Draws DrawLists.
class ListPass {
public:
    explicit ListPass(TextureCache& textures);

    /// `view` is the viewport, in pixels.
    DrawnCount Draw(const DrawList& list, const Matrix4& viewProjection, Rect view);

private:
    TextureCache& textures;
    Gl::Program program;
    // Members are initialised in the order of their declaration, so the program must stay above
    // the locations looked up in it.
    GLint viewProjectionUniform = program.Find("viewProjection");
    GLint additiveUniform = program.Find("additive");
    GLint silhouetteUniform = program.Find("silhouette");
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
};

} // namespace Engine
