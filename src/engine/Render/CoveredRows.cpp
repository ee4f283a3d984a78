/*
 * Works out, per row, how far back drawing must start. Reset opens the rows, then Cover clips each
 * rectangle and lets Add merge its columns into the row's spans; the first index that closes a row
 * is kept, so calls must come in falling index order.
 */
#include "engine/Render/CoveredRows.h"

#include <algorithm>

namespace engine {

void CoveredRows::Reset(int rows, int left, int right) {
    mRows.assign(static_cast<std::size_t>(std::max(0, rows)), Row{});
    mLeft = left;
    mRight = right;
    mOpen = right > left ? static_cast<int>(mRows.size()) : 0;
}

void CoveredRows::Cover(int index, int x, int y, int w, int h) {
    const int from = std::max(x, mLeft), to = std::min(x + w, mRight);
    if (to <= from) return;
    const int top = std::max(y, 0), bottom = std::min(y + h, static_cast<int>(mRows.size()));
    for (int r = top; r < bottom; ++r) {
        Row& row = mRows[r];
        // A closed row takes no more spans, so lower indices cannot overwrite its first.
        if (row.whole || !Add(row, from, to)) continue;
        row.whole = true;
        row.first = index;
        --mOpen;
    }
}

bool CoveredRows::Add(Row& row, int from, int to) const {
    // Merge every span that meets [from, to) into it, keep the others.
    std::array<int, Row::kSpans * 2> kept{};
    int count = 0;
    for (int i = 0; i < row.count; ++i) {
        const int a = row.spans[i * 2], b = row.spans[i * 2 + 1];
        // Touching spans merge too: with [0, 30) and [60, 100) stored, adding [30, 60) gives [0,
        // 100).
        if (b < from || a > to) {
            kept[count * 2] = a, kept[count * 2 + 1] = b;
            ++count;
        } else {
            from = std::min(from, a), to = std::max(to, b);
        }
    }
    if (from <= mLeft && to >= mRight) return true;
    if (count == Row::kSpans) return false;  // no room: this span is not counted
    kept[count * 2] = from, kept[count * 2 + 1] = to;
    row.spans = kept;
    row.count = count + 1;
    return false;
}

}  // namespace engine
