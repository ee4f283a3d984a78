#pragma once
// Which of a landing's copies still show, row by row. A frame asks for a
// great deal that is drawn over at once: the camera's clear under the sky's
// rows, the sky's rows under the hills' opaque rows, the water's colour
// under its mirror. A copy that replaces every pixel of its rectangle (an
// opaque fill, a copy without blending, an opaque stretch) hides whatever
// was asked before it there; once such copies, taken from the last one
// back, cover a whole row, nothing asked before the first of them shows in
// that row, and it need not be drawn. The picture is the same either way.
//
// Use: Reset, then Cover every replacing copy from the last to the first,
// then ask firstShown.

#include <array>
#include <vector>

namespace engine {

class CoveredRows {
public:
    // A landing into rows [0, rows) whose copies reach no further than the
    // columns [left, right).
    void Reset(int rows, int left, int right);
    // The copy number index (offered in falling order) replaces every
    // pixel of (x, y, w, h).
    void Cover(int index, int x, int y, int w, int h);
    // Whether every row is covered already (nothing earlier can matter).
    bool complete() const { return mOpen == 0; }
    // The first copy that shows in the row: every one before it is drawn
    // over whole by later ones (0 when none is).
    int firstShown(int row) const { return row >= 0 && row < static_cast<int>(mRows.size()) ? mRows[row].first : 0; }

private:
    // A row's covered columns as a few disjoint spans; a row split into
    // more than fit is left uncovered where the spans run out (never
    // wrongly covered).
    struct Row {
        static constexpr int kSpans = 6;
        std::array<int, kSpans * 2> spans{};
        int count = 0;
        int first = 0;  // 0 until covered whole
        bool whole = false;
    };
    // Adds [from, to) to the row's spans; true when they now cover the row.
    bool Add(Row& row, int from, int to) const;

    std::vector<Row> mRows;
    int mLeft = 0, mRight = 0;
    int mOpen = 0;  // rows not yet covered whole
};

}  // namespace engine
