#pragma once
// Places the shown children of its object in a row (horizontal) or a column
// (vertical): padding inside the edges, spacing between children, the block
// aligned by one of the nine anchors. Optionally it sets the children's
// sizes (to their preferred size, or stretched across the other axis, or
// sharing the spare room) and fits its own size to its content, which is
// what a scroll list's content does.
//
// A group rebuilds when asked (MarkForRebuild, or Rebuild right away), and
// by itself when its shown children or its own size changed; the canvas
// rebuilds marked groups before hits are tested and before drawing.
// Rebuilding a group rebuilds the groups below it, outer groups first.

#include <cstdint>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class RectTransform;

enum class LayoutAxis : int { Horizontal = 0, Vertical = 1 };

class LayoutGroup : public Component {
public:
    explicit LayoutGroup(LayoutAxis axis) : mAxis(axis) {}

    Insets padding{};
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // The group sets the children's width / height.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Children stretch: along the axis they share the spare room, across it
    // they fill the group (when the group controls that size).
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // The group's own width / height follow its content.
    bool fitWidth = false;
    bool fitHeight = false;
    // The children are placed last first: a row that reads from the right
    // (Persian) keeps its first child at the right end.
    bool reverseArrangement = false;
    // A row that wraps: children that no longer fit its width go on to a new
    // row below (rowSpacing apart), each row aligned by childAlignment, so a
    // grid of entries re-flows into fewer columns on a narrow screen. The
    // children keep their own sizes; with fitHeight the group is as tall as
    // its rows. Only horizontal groups wrap.
    bool wrap = false;
    float rowSpacing = 0.0f;

    LayoutAxis axis() const { return mAxis; }

    // Asks for a rebuild before the next hit test or draw (this group and the
    // groups above it, whose content it is).
    void MarkForRebuild();
    // Lays out this group and the groups below it now.
    void Rebuild();
    bool isDirty() const { return mDirty; }
    // How many times the group has laid out its children: what depends on
    // their sizes need not look again while this and the tree stay the same.
    std::uint64_t layoutCount() const { return mLayoutCount; }

    // Padding plus the children's preferred sizes and spacing.
    Vector2 PreferredSize() const;
    // The preferred size of a laid-out child: its LayoutElement's, its own
    // layout group's or its label's; otherwise its current size on the axes
    // the group does not control, and nothing on those it does.
    static Vector2 PreferredSizeOf(const RectTransform& child, bool controlWidth, bool controlHeight);

    // Canvas side: marks the group when its children or size changed.
    void NoteChanges();
    int depth() const;

    void OnEnable() override { MarkForRebuild(); }

private:
    struct Placement;
    // The shown children in rows that fit the width (wrap).
    std::vector<std::vector<RectTransform*>> WrappedRows(float innerWidth) const;
    Vector2 WrappedSize() const;
    void LayOutWrapped(RectTransform& own);
    std::vector<RectTransform*> LayoutChildren() const;
    void LayOutChildren();
    void FitOwnSize(RectTransform& own, const Vector2& preferred);
    std::vector<const void*> Signature() const;

    LayoutAxis mAxis;
    bool mDirty = true;
    std::uint64_t mLayoutCount = 0;
    std::vector<const void*> mLastChildren;
    // The tree as it was at the last layout: unchanged, so are the children shown.
    std::uint64_t mLastGeneration = UINT64_MAX;
    Vector2 mLastSize{-1.0f, -1.0f};
};

}  // namespace engine
