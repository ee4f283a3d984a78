/*
 * Draws a rectangle as two stacked bands of blended vertex colours, sized in world units and
 * mapped to the screen through the camera. The object's rotation is not read, and the material is
 * read on each draw, so changed colours show in the next one.
 */
#include "engine/Render/GradientRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/Render/Renderer.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

// Two stacked quads (mid..top, bottom..mid) as four triangles.
void AddBand(std::vector<Vertex>& out, float left, float right, float top, float bottom, Rgba8 upper, Rgba8 lower) {
    // One call adds one band of six vertices; tl and br appear twice because DrawGeometry takes
    // three vertices for each triangle.
    const Vertex tl{{left, top}, upper, {0, 0}}, tr{{right, top}, upper, {1, 0}};
    const Vertex bl{{left, bottom}, lower, {0, 1}}, br{{right, bottom}, lower, {1, 1}};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

}  // namespace

GradientRenderer::GradientRenderer() {
    sortingLayerName = "Sky";
    material.SetColor("_ColorTop", Color{0.2f, 0.35f, 0.7f, 1.0f});
    material.SetColor("_ColorMid", Color{0.5f, 0.65f, 0.85f, 1.0f});
    material.SetColor("_ColorBot", Color{0.9f, 0.75f, 0.55f, 1.0f});
    material.SetFloat("_Middle", 0.5f);
}

void GradientRenderer::Draw(Renderer& renderer, const CameraMapping& camera) {
    const Vector3 center = transform().position();
    const Vector2 scale = transform().lossyScale();
    // Without abs a mirrored scale would swap the corners.
    const float halfW = size.x * std::abs(scale.x) * 0.5f, halfH = size.y * std::abs(scale.y) * 0.5f;
    const Vector2 topLeft = camera.WorldToScreen({center.x - halfW, center.y + halfH});
    const Vector2 bottomRight = camera.WorldToScreen({center.x + halfW, center.y - halfH});
    const float middle = std::clamp(material.GetFloat("_Middle", 0.5f), 0.0f, 1.0f);
    // Screen y grows downwards: with the top at 100, the bottom at 500 and middle 0.25, midY is
    // 400.
    const float midY = bottomRight.y + (topLeft.y - bottomRight.y) * middle;
    const Rgba8 top = ToRgba8(material.GetColor("_ColorTop"));
    const Rgba8 mid = ToRgba8(material.GetColor("_ColorMid"));
    const Rgba8 bot = ToRgba8(material.GetColor("_ColorBot"));
    std::vector<Vertex> vertices;
    vertices.reserve(12);
    AddBand(vertices, topLeft.x, bottomRight.x, topLeft.y, midY, top, mid);
    AddBand(vertices, topLeft.x, bottomRight.x, midY, bottomRight.y, mid, bot);
    renderer.DrawGeometry(vertices);
}

}  // namespace engine
