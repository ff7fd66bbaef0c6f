/*
 * Lines up a group's active children along one axis and can size the group itself to them. FitTo
 * sets the group's length from ContentLength, while Arrange shares out the rectangle it is given
 * and writes anchors, size and position into the children. Both measure children through
 * LayoutSize, which asks nested fitting groups for their own ContentLength, so lengths add up from
 * the innermost group outwards. A caller that wants the fitted length arranged must run FitTo
 * before working out the rectangle for Arrange.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

template <>
struct EnumNames<LayoutGroup::Alignment> {
    using A = LayoutGroup::Alignment;
    static constexpr std::array values{
        std::pair{A::UpperLeft, "UpperLeft"},   std::pair{A::UpperCenter, "UpperCenter"},   std::pair{A::UpperRight, "UpperRight"},
        std::pair{A::MiddleLeft, "MiddleLeft"}, std::pair{A::MiddleCenter, "MiddleCenter"}, std::pair{A::MiddleRight, "MiddleRight"},
        std::pair{A::LowerLeft, "LowerLeft"},   std::pair{A::LowerCenter, "LowerCenter"},   std::pair{A::LowerRight, "LowerRight"}};
};

namespace {

// Returns a reference so that callers can also assign the axis, which is why they copy a size into
// a local variable first.
float& Along(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }

// Active children that have a rectangle, in order.
std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    for (Transform* t : object.transform().children())
        if (t->gameObject().activeSelf())
            if (auto* rt = t->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// A child's size as the group sees it: its sizeDelta (its anchors are pinned to one point), or its
// content along a fitting group's axis.
Vec2 LayoutSize(const RectTransform& child) {
    Vec2 size = child.sizeDelta;
    // Only the nested group's own axis is replaced; its other side stays at sizeDelta.
    if (const LayoutGroup* g = ActiveLayoutGroup(child.gameObject()); g && g->fitToContent) Along(size, g->vertical()) = g->ContentLength();
    return size;
}

}  // namespace

void RectOffset::Reflect(RecordBuilder<RectOffset>& r) {
    r.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

LayoutGroup* ActiveLayoutGroup(const GameObject& object) {
    // Asked of every UI node every frame: the concrete groups' tags are checked, which is far
    // cheaper than a cast to the base on each component.
    for (const auto& c : object.components()) {
        LayoutGroup* g = GameObject::As<HorizontalLayoutGroup>(c.get());
        if (!g) g = GameObject::As<VerticalLayoutGroup>(c.get());
        // The first group found decides: if it is disabled, the object counts as having none.
        if (g) return g->isActiveAndEnabled() ? g : nullptr;
    }
    return nullptr;
}

// Two children 30 and 50 tall, padding of 10 above and below and spacing of 5 give 20 + 80 + 5 =
// 105.
float LayoutGroup::ContentLength() const {
    const bool v = vertical();
    const std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    float total = v ? padding.top + padding.bottom : padding.left + padding.right;
    for (const RectTransform* c : children) {
        Vec2 size = LayoutSize(*c);
        total += Along(size, v);
    }
    // The test also keeps the unsigned size() - 1 from wrapping round when there are no children.
    if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total;
}

void LayoutGroup::FitTo(const Rect& parentRect) const {
    auto* rt = GetComponent<RectTransform>();
    if (!fitToContent || !rt) return;
    const bool v = vertical();
    // The length the anchors already span, which sizeDelta adds to. Anchors from 0 to 0.5 in a
    // parent 200 tall span 100, so content of 105 needs a sizeDelta of 5.
    const float span = v ? (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height : (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
    Along(rt->sizeDelta, v) = ContentLength() - span;
}

void LayoutGroup::Arrange(const Rect& rect) const {
    const std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    const bool v = vertical();
    const float n = static_cast<float>(children.size());
    // y grows upwards, so the top edge is y plus height and a vertical group moves down by
    // subtracting.
    const float innerLeft = rect.x + padding.left, innerTop = rect.y + rect.height - padding.top;
    const float innerW = std::max(0.0f, rect.width - padding.left - padding.right);
    const float innerH = std::max(0.0f, rect.height - padding.top - padding.bottom);
    const float mainInner = v ? innerH : innerW, crossInner = v ? innerW : innerH;
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const int a = static_cast<int>(childAlignment);
    // Relies on alignments numbered row by row from UpperLeft as 0: MiddleRight is 5, giving 1
    // from the left and 0.5 from the top.
    const float fromLeft = static_cast<float>(a % 3) * 0.5f, fromTop = static_cast<float>(a / 3) * 0.5f;
    const float mainFrac = v ? fromTop : fromLeft, crossFrac = v ? fromLeft : fromTop;

    // Sizes are gathered in a first pass because the starting cursor depends on their total.
    std::vector<Vec2> sizes;  // (main, cross)
    sizes.reserve(children.size());
    float total = spacing * (n - 1);
    for (const RectTransform* c : children) {
        Vec2 s = LayoutSize(*c);
        // Controlled children share equally what the gaps leave: 100 units, spacing 5 and three
        // children give 30 each. Gaps wider than the space give 0.
        const float main = controlMain ? std::max(0.0f, (mainInner - spacing * (n - 1)) / n) : Along(s, v);
        const float cross = controlCross ? crossInner : Along(s, !v);
        sizes.push_back({main, cross});
        total += main;
    }
    // Spare room goes before the first child by the alignment's fraction: 100 less 60, centred,
    // starts at 20. Content that is too long makes this negative, so centred children overrun both
    // ends equally.
    float cursor = (mainInner - total) * mainFrac;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const auto [main, cross] = sizes[i];
        const float crossOffset = (crossInner - cross) * crossFrac;
        const float left = v ? innerLeft + crossOffset : innerLeft + cursor;
        const float top = v ? innerTop - cursor : innerTop - crossOffset;
        const float w = v ? cross : main, h = v ? main : cross;
        // Pinning both anchors to the parent's top left corner makes sizeDelta the child's full
        // size, as LayoutSize expects when it next reads it.
        c.anchorMin = c.anchorMax = {0, 1};
        c.sizeDelta = {w, h};
        // The position is the child's pivot measured from the rectangle's top left corner. A 40 by
        // 20 child in that corner with a central pivot gets (20, -10).
        c.SetAnchoredPosition({left + w * c.pivot.x - rect.x, top - h + h * c.pivot.y - (rect.y + rect.height)});
        cursor += main + spacing;
    }
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("fitToContent", &LayoutGroup::fitToContent);
}

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LayoutGroup>(); }

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LayoutGroup>(); }

}  // namespace engine
