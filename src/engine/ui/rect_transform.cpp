/*
 * Turns anchors, pivot, size and local position into a rectangle in the parent's space. The
 * anchored position is read from and written to the transform, so there is no second copy to keep
 * in step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/codecs.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 old = transform().localPosition();
    // Depth is carried over, as layout sets only x and y.
    transform().SetLocalPosition({p.x, p.y, old.z});
}

Rect RectTransform::LocalRect(Rect parent) const {
    // Parent space has its origin at the parent's pivot; corners come from the anchors plus the size.
    const float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
    const float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
    const float width = (maxX - minX) + sizeDelta.x;
    const float height = (maxY - minY) + sizeDelta.y;
    const Vec2 at = anchoredPosition();
    // The position is measured from the pivot's fraction of the anchor span. Parent x -100 and
    // width 200, anchors 0 to 1, pivot 0.5, position 10 and sizeDelta -20 give refX 10, width 180
    // and left edge -80.
    const float refX = minX + (maxX - minX) * pivot.x + at.x;
    const float refY = minY + (maxY - minY) * pivot.y + at.y;
    return {refX - width * pivot.x, refY - height * pivot.y, width, height};
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("safeArea", &RectTransform::safeArea);
}

}  // namespace engine
