/*
 * Supplies the data and the geometry for drawing a pet advance tree: which pets lead to which, and
 * the rectangles that join two boxes.
 */
#include "game/ui/Common/AdvanceTree.h"

#include "game/logic/DataTables.h"

namespace rpg::advance_tree {

std::map<int64_t, std::vector<int64_t>> AdvanceRelation() {
    std::map<int64_t, std::vector<int64_t>> relation;
    const Table* steps = GetDataTable("PetAdvanceConfig").tablePtr();
    if (!steps) return relation;
    for (const auto& [source, targets] : *steps) {
        // Indexing creates the entry, so a source without rows still appears, with an empty list.
        std::vector<int64_t>& list = relation[source.toInteger()];
        const Table* rows = targets.tablePtr();
        if (!rows) continue;
        for (const auto& [target, step] : *rows) {
            list.push_back(target.toInteger());
            if (const int64_t hidden = step.get("hideId").toInteger(); hidden != 0) list.push_back(hidden);
        }
    }
    return relation;
}

std::vector<ui::Rect> ElbowSegments(const ui::Rect& from, const ui::Rect& to) {
    const float startX = (from.left + from.right) / 2 - 4;
    const float startY = from.bottom;
    const float endX = (to.left + to.right) / 2 - 4;
    const float endY = to.top;
    const float bend = (startY + endY) / 2;
    const float halfWidth = (to.right - to.left) / 2;
    std::vector<ui::Rect> segments = {ui::Rect::xywh(startX, startY, kSegment, bend + kSegment - startY)};
    // With `from` spanning x 0 to 100 with bottom 100, and `to` spanning 200 to 300 with top 200,
    // startX is 46, endX 246 and bend 150. The offset of 200 exceeds the half width of 50, giving
    // a level part 202 wide and a drop 50 high at x 246.
    if (startX - endX > halfWidth) {
        segments.push_back(ui::Rect::xywh(endX, bend, startX - endX + 2, kSegment));
        segments.push_back(ui::Rect::xywh(endX, bend, kSegment, endY - bend));
    } else if (endX - startX > halfWidth) {
        segments.push_back(ui::Rect::xywh(startX, bend, endX - startX + 2, kSegment));
        segments.push_back(ui::Rect::xywh(endX, bend, kSegment, endY - bend));
    } else {
        // Drops at startX, not endX: the offset is at most half the target's width, so the line
        // still meets its top edge.
        segments.push_back(ui::Rect::xywh(startX, bend, kSegment, endY - bend));
    }
    return segments;
}

}  // namespace rpg::advance_tree
