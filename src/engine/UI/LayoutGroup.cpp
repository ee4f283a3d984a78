/*
 * Turns the children's sizes into rectangles in two stages: sizes are settled first, then a pen
 * walks along the main axis and hands each child its rectangle. PreferredSize measures from the
 * inside out, asking nested groups for their own preferred size, while Rebuild lays out from the
 * outside in, because an inner group fills the size its parent has just set. Each layout records
 * the shown children, the tree generation and the group's size, and NoteChanges compares against
 * that record to decide whether to mark the group again. Wrapping rows take a separate path that
 * leaves the children's sizes alone.
 */
#include "engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIText.h"

namespace engine {

namespace {

// Axis 0 is x and 1 is y, matching the values of LayoutAxis, so the same layout code serves rows
// and columns.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Where the alignment puts a block along an axis: 0 start, 0.5 middle, 1 end.
float AlignFraction(TextAnchor anchor, int axis) {
    // Relies on the anchors being numbered row by row, three to a row. Index 5 gives 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down.
    const int index = static_cast<int>(anchor);
    const int part = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(part) * 0.5f;
}

float PaddingStart(const Insets& padding, int axis) { return axis == 0 ? padding.left : padding.top; }
float PaddingTotal(const Insets& padding, int axis) { return axis == 0 ? padding.horizontal() : padding.vertical(); }

const LayoutElement* ElementOf(const RectTransform& child) { return child.gameObject().GetComponent<LayoutElement>(); }

float Flexible(const LayoutElement* element, int axis) {
    if (element == nullptr) return 0.0f;
    return std::max(0.0f, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
}

}  // namespace

// Working copy of one child's layout: size is adjusted here while room is shared out, and the
// child itself is written only once, when it is placed.
struct LayoutGroup::Placement {
    RectTransform* child;
    Vector2 preferred;
    Vector2 size;
};

namespace {

// How far a child may narrow below its size: to its element's minimum, if it names one.
float Shrinkable(const RectTransform& child, const Vector2& size, int axis) {
    const LayoutElement* element = ElementOf(child);
    const float least = element == nullptr ? -1.0f : (axis == 0 ? element->minWidth : element->minHeight);
    // A child that names no minimum does not shrink at all.
    if (least < 0.0f) return 0.0f;
    return std::max(0.0f, At(size, axis) - least);
}

}  // namespace

void LayoutGroup::MarkForRebuild() {
    // Goes all the way to the root, passing over objects without a group, since a change of size
    // here can alter what any group above measures.
    for (GameObject* at = &gameObject(); at != nullptr; at = at->parent()) {
        for (LayoutGroup* group : at->GetComponents<LayoutGroup>()) group->mDirty = true;
    }
}

int LayoutGroup::depth() const {
    int levels = 0;
    for (const GameObject* at = gameObject().parent(); at != nullptr; at = at->parent()) ++levels;
    return levels;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->pendingDestroy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element != nullptr && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

// A nested group takes precedence over a text on the same object. The LayoutElement then overrides
// each axis separately, and its minimums act as a floor even over its own preferred sizes; a
// default of -1 leaves a size of zero or more as it is.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child, bool controlWidth, bool controlHeight) {
    // Without an opinion of its own, a child keeps its size where the group
    // leaves it alone, and asks for nothing where the group sets it (so a
    // stretched child shrinks back when the group does).
    const Vector2 current = child.size();
    Vector2 preferred{controlWidth ? 0.0f : current.x, controlHeight ? 0.0f : current.y};
    const GameObject& object = child.gameObject();
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>()) {
        preferred = group->PreferredSize();
    } else if (const UIText* text = object.GetComponent<UIText>()) {
        // Wrapped text keeps the width it was given and grows downwards.
        preferred = text->style.wrap ? Vector2{current.x, text->PreferredSize(current.x).y} : text->PreferredSize();
    }
    if (const LayoutElement* element = ElementOf(child)) {
        if (element->preferredWidth >= 0.0f) preferred.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) preferred.y = element->preferredHeight;
        preferred.x = std::max(preferred.x, element->minWidth);
        preferred.y = std::max(preferred.y, element->minHeight);
    }
    return preferred;
}

std::vector<std::vector<RectTransform*>> LayoutGroup::WrappedRows(float innerWidth) const {
    std::vector<std::vector<RectTransform*>> rows;
    float used = 0.0f;
    for (RectTransform* child : LayoutChildren()) {
        const float width = child->size().x;
        // A row is broken only once it holds a child, so a child wider than the group gets a row
        // to itself and no row is ever empty. With innerWidth 100, spacing 10 and three children
        // 40 wide, the second ends at 90 and stays, while the third would end at 140 and starts a
        // new row.
        if (rows.empty() || (!rows.back().empty() && used + spacing + width > innerWidth)) {
            rows.emplace_back();
            used = 0.0f;
        } else if (!rows.back().empty()) {
            used += spacing;
        }
        rows.back().push_back(child);
        used += width;
    }
    return rows;
}

// As wide as all children in one row, as tall as the rows they take at the
// group's width now.
Vector2 LayoutGroup::WrappedSize() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    const float inner = own ? own->size().x - padding.horizontal() : 0.0f;
    Vector2 total{padding.horizontal(), padding.vertical()};
    const std::vector<RectTransform*> children = LayoutChildren();
    for (std::size_t i = 0; i < children.size(); ++i) total.x += children[i]->size().x + (i > 0 ? spacing : 0.0f);
    const std::vector<std::vector<RectTransform*>> rows = WrappedRows(inner);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        float height = 0.0f;
        for (const RectTransform* child : rows[r]) height = std::max(height, child->size().y);
        total.y += height + (r > 0 ? rowSpacing : 0.0f);
    }
    return total;
}

void LayoutGroup::LayOutWrapped(RectTransform& own) {
    const Vector2 ownSize = own.size();
    const float innerWidth = ownSize.x - padding.horizontal();
    const float innerHeight = ownSize.y - padding.vertical();
    const std::vector<std::vector<RectTransform*>> rows = WrappedRows(innerWidth);
    // The height of the rows alone, with the spacing between them, to compare with innerHeight,
    // which also excludes the padding.
    const float block = WrappedSize().y - padding.vertical();
    float top = padding.top + std::max(0.0f, innerHeight - block) * AlignFraction(childAlignment, 1);
    for (std::vector<RectTransform*> row : rows) {
        // The subtraction is on an unsigned size and depends on WrappedRows never returning an
        // empty row.
        float width = spacing * static_cast<float>(row.size() - 1);
        float height = 0.0f;
        for (const RectTransform* child : row) {
            width += child->size().x;
            height = std::max(height, child->size().y);
        }
        // Reverses this loop's copy of the row, after the children were divided into rows: the
        // order within a row changes, but the rows still run from top to bottom.
        if (reverseArrangement) std::reverse(row.begin(), row.end());
        float pen = padding.left + std::max(0.0f, innerWidth - width) * AlignFraction(childAlignment, 0);
        for (RectTransform* child : row) {
            const Vector2 size = child->size();
            child->SetLayoutRect({pen, top + (height - size.y) * AlignFraction(childAlignment, 1), size.x, size.y});
            pen += size.x + spacing;
        }
        top += height + rowSpacing;
    }
}

Vector2 LayoutGroup::PreferredSize() const {
    if (wrap && mAxis == LayoutAxis::Horizontal) return WrappedSize();
    // Sizes add up along the main axis, while across it the largest child counts. A column with
    // children 30 and 20 tall, spacing 5 and padding 10 at both ends wants 30 + 5 + 20 + 20 = 75.
    const int main = static_cast<int>(mAxis);
    const int cross = 1 - main;
    Vector2 total{padding.horizontal(), padding.vertical()};
    const std::vector<RectTransform*> children = LayoutChildren();
    float crossMax = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Where the group leaves a child's size alone, that size is what it lays out.
        Vector2 preferred = PreferredSizeOf(*children[i], controlChildWidth, controlChildHeight);
        const Vector2 current = children[i]->size();
        // PreferredSizeOf may have answered with a nested group's or label's wish, even on an axis
        // this group does not set, so the current size is put back.
        if (!controlChildWidth) preferred.x = current.x;
        if (!controlChildHeight) preferred.y = current.y;
        At(total, main) += At(preferred, main) + (i > 0 ? spacing : 0.0f);
        crossMax = std::max(crossMax, At(preferred, cross));
    }
    At(total, cross) += crossMax;
    return total;
}

void LayoutGroup::Rebuild() {
    const auto layOut = [this] {
        LayOutChildren();
        // Outer groups first: the sizes just set are what the inner groups fill.
        for (LayoutGroup* inner : gameObject().GetComponentsInChildren<LayoutGroup>()) {
            if (inner == this) continue;
            inner->LayOutChildren();
        }
    };
    layOut();
    // A group that fits its content lays out once more when the content
    // grew or shrank in the pass (a wrapping row given a new width takes
    // more or fewer rows).
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr || !(fitWidth || fitHeight)) return;
    const Vector2 wanted = PreferredSize();
    const Vector2 now = own->size();
    // The tolerance keeps rounding from causing a second pass. There are at most two passes, so
    // sizes that keep influencing each other cannot loop.
    if ((fitWidth && std::abs(wanted.x - now.x) > 0.01f) || (fitHeight && std::abs(wanted.y - now.y) > 0.01f)) layOut();
}

// Adds the difference instead of assigning the size, so whatever else contributes to size() is
// kept: a width of 200 that should be 260 adds 60 to sizeDelta.x.
void LayoutGroup::FitOwnSize(RectTransform& own, const Vector2& preferred) {
    const Vector2 current = own.size();
    if (fitWidth) own.sizeDelta.x += preferred.x - current.x;
    if (fitHeight) own.sizeDelta.y += preferred.y - current.y;
}

void LayoutGroup::LayOutChildren() {
    // Cleared before the RectTransform is looked up, so a group without one does not stay marked.
    mDirty = false;
    ++mLayoutCount;
    auto* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr) return;
    if (wrap && mAxis == LayoutAxis::Horizontal) {
        // The width is the parent's to give; the rows decide the height.
        if (fitHeight) own->sizeDelta.y += WrappedSize().y - own->size().y;
        LayOutWrapped(*own);
        // The record is taken after fitting and placing, so the size the group gave itself is not
        // taken for a change by NoteChanges. The path below ends the same way.
        mLastChildren = Signature();
        mLastGeneration = gameObject().treeGeneration();
        mLastSize = own->size();
        return;
    }
    // Must come before ownSize is read below, or the children would share out the room of the old
    // size.
    if (fitWidth || fitHeight) FitOwnSize(*own, PreferredSize());

    const int main = static_cast<int>(mAxis);
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
    const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    const Vector2 ownSize = own->size();
    const float innerMain = At(ownSize, main) - PaddingTotal(padding, main);
    const float innerCross = At(ownSize, cross) - PaddingTotal(padding, cross);

    std::vector<Placement> placements;
    float flexTotal = 0.0f;
    for (RectTransform* child : LayoutChildren()) {
        const Vector2 preferred = PreferredSizeOf(*child, controlChildWidth, controlChildHeight);
        Vector2 size = child->size();
        // Each axis starts from the child's current size and is replaced only where the group
        // controls it. fillAcross comes last and so wins over both.
        if (controlMain) At(size, main) = At(preferred, main);
        if (controlCross) At(size, cross) = expandCross ? innerCross : At(preferred, cross);
        if (const LayoutElement* element = ElementOf(*child); element != nullptr && element->fillAcross) {
            At(size, cross) = innerCross;
        }
        placements.push_back({child, preferred, size});
        flexTotal += expandMain ? 1.0f : Flexible(ElementOf(*child), main);
    }

    float used = 0.0f;
    for (const Placement& placement : placements) used += At(placement.size, main);
    used += spacing * static_cast<float>(placements.empty() ? 0 : placements.size() - 1);
    const float spare = innerMain - used;
    // Spare room is split by weight: with 120 left and shares of 1 and 2, the children gain 40 and
    // 80. Forced expansion counts each child as 1 and ignores its flexible size.
    if (controlMain && spare > 0.0f && flexTotal > 0.0f) {
        for (Placement& placement : placements) {
            const float share = expandMain ? 1.0f : Flexible(ElementOf(*placement.child), main);
            At(placement.size, main) += spare * share / flexTotal;
        }
        // The children now fill the room, so the alignment offset below comes to zero.
        used = innerMain;
    } else if (controlMain && spare < 0.0f) {
        // Too little room: children that name a smaller minimum give up
        // their share of the lack, down to that minimum.
        float give = 0.0f;
        for (const Placement& placement : placements) give += Shrinkable(*placement.child, placement.size, main);
        if (give > 0.0f) {
            // Each child loses in proportion to what it can give. Sizes 100 and 200 with minimums
            // 80 and 120 can give 20 and 80; a lack of 50 takes 10 and 40. When the lack exceeds
            // the total, all go to their minimum and the content still overflows.
            const float taken = std::min(-spare, give);
            for (Placement& placement : placements) {
                At(placement.size, main) -= taken * Shrinkable(*placement.child, placement.size, main) / give;
            }
            used -= taken;
        }
    }

    // Done after the sizes are settled, so only positions depend on the direction.
    if (reverseArrangement) std::reverse(placements.begin(), placements.end());
    // Overflowing content starts at the padding whatever the alignment, and runs out at the far
    // end.
    float pen = PaddingStart(padding, main) + std::max(0.0f, innerMain - used) * AlignFraction(childAlignment, main);
    for (const Placement& placement : placements) {
        Vector2 position;
        At(position, main) = pen;
        // Not clamped, unlike the main axis: a child 140 across in an inner 100, aligned to the
        // middle, starts 20 before the padding edge and overhangs both sides equally.
        At(position, cross) = PaddingStart(padding, cross) +
                              (innerCross - At(placement.size, cross)) * AlignFraction(childAlignment, cross);
        placement.child->SetLayoutRect({position.x, position.y, placement.size.x, placement.size.y});
        pen += At(placement.size, main) + spacing;
    }
    mLastChildren = Signature();
    mLastGeneration = gameObject().treeGeneration();
    mLastSize = own->size();
}

// The pointers are only compared, never followed, so the record may outlive the children. Order
// counts, so moving a child among its siblings is a change. Children that ignore layout are listed
// too, unlike in LayoutChildren.
std::vector<const void*> LayoutGroup::Signature() const {
    std::vector<const void*> shown;
    for (GameObject* child : gameObject().children()) {
        if (child->activeSelf() && !child->pendingDestroy()) shown.push_back(child);
    }
    return shown;
}

void LayoutGroup::NoteChanges() {
    if (mDirty) return;
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr) return;
    // An exact comparison, tested first because a resize matters even when the tree is unchanged.
    if (own->size() != mLastSize) {
        MarkForRebuild();
        return;
    }
    const std::uint64_t now = gameObject().treeGeneration();
    if (now == mLastGeneration) return;
    if (Signature() != mLastChildren) {
        MarkForRebuild();
        return;
    }
    // The tree changed but not this group's shown children, so the new generation is remembered
    // and the list is not built again until the next change.
    mLastGeneration = now;
}

}  // namespace engine
