#include "control/TreeLines.h"

#include "platform/Drawing.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kReachIntoBody = 2;

}  // namespace

void TreeLines::Connect(int indent, const Rect& body, bool firstOfList) {
    if (indent > 0) {
        m_OpenLevels = std::max(m_OpenLevels, indent);
        const Point joint{body.left - RoundHalf(m_IndentPixels), RoundHalf(body.top + body.bottom)};
        if (firstOfList) m_FirstMiddle = joint.y;
        DrawDottedLine(m_DC, joint, {body.left + kReachIntoBody, joint.y}, kButtonShadow);
        DrawDottedLine(m_DC, {joint.x, std::max(m_LastBottom[indent - 1], m_FirstMiddle)}, joint, kButtonShadow);
    }
    m_LastBottom[indent] = body.bottom;
}

// A level runs on when the first item that is no deeper is a sibling. That item settles all deeper levels too.
void TreeLines::ContinueTo(int indent, int left, int bottom) {
    if (indent > m_OpenLevels) return;
    m_OpenLevels = std::max(indent, 1) - 1;
    if (indent < 1) return;
    const int x =
        left + ClampLength(std::int64_t{indent - 1} * m_IndentPixels) + RoundHalf(m_IndentPixels) + m_IndentPixels % 2;
    DrawDottedLine(m_DC, {x, m_LastBottom[indent - 1]}, {x, bottom}, kButtonShadow);
}

}  // namespace veyra
