// The dotted lines that join the items of an outline, drawn as the items of a page go by.
#pragma once

#include <map>

#include "runtime/Geometry.h"

namespace veyra {

class TreeLines {
public:
    TreeLines(HDC dc, int indentPixels) : m_DC(dc), m_IndentPixels(indentPixels) {}

    // Joins an item to its parent. The very first of a list has none, and so nothing rises above it.
    void Connect(int indent, const Rect& body, bool firstOfList);

    // Whether a line may still run on below the page, and the next shown item there.
    bool HasOpenLevels() const { return m_OpenLevels > 0; }
    void ContinueTo(int indent, int left, int bottom);

private:
    HDC m_DC;
    int m_IndentPixels;
    std::map<int, int> m_LastBottom;  // By level.
    int m_FirstMiddle = 0;
    int m_OpenLevels = 0;
};

}  // namespace veyra
