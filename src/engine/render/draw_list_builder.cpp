/*
 * Gathers the world's sorted items and the UI nodes, then sends each through a Painter that maps
 * local geometry to screen pixels. World items are added before EndWorldPass and UI nodes after
 * it, both read from members that Build has just refilled. WorldScreenBounds runs the same world
 * drawing into a throwaway list and measures the vertices, so its answer follows what would be
 * drawn.
 */
#include "engine/render/draw_list_builder.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/render/image_mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace engine {
namespace {

const std::string kNoImage;

// World units to screen pixels for an orthographic camera centred on its position.
Affine2D Projection(const Camera& camera) {
    // With a height of 1080 and an orthographicSize of 5, k is 108. A camera at y = 1 gives a y
    // offset of 540 + 108, so a point at y = 1 lands at -108 + 648 = 540, mid-screen; the negative
    // scale turns y up into y down.
    const float k = static_cast<float>(Screen::height) / (2 * camera.orthographicSize);
    const Vec3 c = camera.transform().position();
    return {k, 0, 0, -k, static_cast<float>(Screen::width) * 0.5f - c.x * k, static_cast<float>(Screen::height) * 0.5f + c.y * k};
}

void DrawSprite(const SpriteRenderer& renderer, Painter& painter) {
    const Sprite* sprite = renderer.sprite.get();
    if (!sprite || sprite->pixelsPerUnit <= 0 || renderer.color.a <= 0) return;
    const float w = sprite->width / sprite->pixelsPerUnit, h = sprite->height / sprite->pixelsPerUnit;
    // A flipped axis starts at 1 and runs back by 1, so the left edge samples u = 1 and the right
    // edge u = 0 while the quad itself stays put.
    const Rect uv{renderer.flipX ? 1.0f : 0.0f, renderer.flipY ? 1.0f : 0.0f, renderer.flipX ? -1.0f : 1.0f, renderer.flipY ? -1.0f : 1.0f};
    painter.Quad(sprite->file, {-w * 0.5f, -h * 0.5f, w, h}, uv, renderer.color);
}

// The world pass's triangles of one drawable.
void DrawWorldItem(const WorldItem& item, const Affine2D& projection, DrawList& list) {
    Painter painter(list, projection * Affine2D::FromXY(item.toWorld), 1, -1);
    if (const auto* sprite = GameObject::As<const SpriteRenderer>(item.drawable))
        DrawSprite(*sprite, painter);
    else if (const WorldDrawable* drawable = item.drawable->worldDrawable())
        drawable->DrawWorld(painter);
}

}  // namespace

const DrawList& DrawListBuilder::Build(World& world) {
    list_.Clear();
    CollectWorld(world, world_);
    CollectUi(world, ui_);
    list_.clips = ui_.clips;
    if (world_.camera) list_.clearColor = world_.camera->backgroundColor;
    list_.releaseUndrawnImages = world.TakePicturesReleased();
    DrawWorld();
    list_.EndWorldPass();
    DrawUi();
    return list_;
}

void DrawListBuilder::DrawWorld() {
    // Projection divides by the orthographic size, so zero must stop here; Build still goes on to
    // the UI.
    if (!world_.camera || world_.camera->orthographicSize <= 0) return;
    const Affine2D projection = Projection(*world_.camera);
    for (const WorldItem& item : world_.items) DrawWorldItem(item, projection, list_);
}

std::vector<std::optional<Rect>> WorldScreenBounds(World& world, std::span<const GameObject* const> objects) {
    std::vector<std::optional<Rect>> bounds(objects.size());
    WorldScene scene;
    CollectWorld(world, scene);
    if (!scene.camera || scene.camera->orthographicSize <= 0) return bounds;
    const Affine2D projection = Projection(*scene.camera);
    DrawList scratch;
    for (const WorldItem& item : scene.items)
        for (size_t i = 0; i < objects.size(); ++i) {
            // Climbs from the drawable's object towards the root, so an item counts for its own
            // object and for every listed ancestor. A null entry matches nothing and stays without
            // bounds.
            const Transform* t = &item.drawable->gameObject().transform();
            while (t && &t->gameObject() != objects[i]) t = t->parent();
            if (!t) continue;
            scratch.Clear();
            DrawWorldItem(item, projection, scratch);
            for (const Vertex& v : scratch.vertices) {
                if (v.color.a <= 0.01f) continue;  // faded out
                std::optional<Rect>& b = bounds[i];
                if (!b) {
                    b = Rect{v.position.x, v.position.y, 0, 0};
                    continue;
                }
                // The far edges are taken before x and y move, since width and height are relative
                // to them. With x = 10, width = 5 and a vertex at 4, x1 is 15 and the width
                // becomes 11; moving x first would put the right edge at 9.
                const float x1 = std::max(b->x + b->width, v.position.x), y1 = std::max(b->y + b->height, v.position.y);
                b->x = std::min(b->x, v.position.x);
                b->y = std::min(b->y, v.position.y);
                b->width = x1 - b->x;
                b->height = y1 - b->y;
            }
        }
    return bounds;
}

void DrawListBuilder::DrawUi() {
    for (const UiNode& node : ui_.nodes) {
        if (node.alpha <= 0) continue;
        Painter painter(list_, node.placement.toScreen, node.alpha, node.clip, node.tint);
        const Rect& rect = node.placement.rect;
        for (const auto& c : node.object->components()) {
            if (const auto* image = GameObject::As<const Image>(c.get())) {
                if (image->color.a <= 0) continue;  // an invisible tap catcher
                // AppendImageTriangles only adds to the buffer, so without this the previous
                // image's triangles would be drawn again.
                scratch_.clear();
                AppendImageTriangles(*image, rect, scratch_);
                painter.Triangles(image->sprite ? image->sprite->file : kNoImage, scratch_);
            } else if (const auto* text = GameObject::As<const Text>(c.get())) {
                painter.Label(text->Shown(), rect, text->fontSize * Text::sizeScale, text->alignment, text->color, text->bold);
            } else if (const UiDrawable* drawable = c->uiDrawable()) {
                drawable->DrawUi(painter, rect);
            }
        }
    }
}

}  // namespace engine
