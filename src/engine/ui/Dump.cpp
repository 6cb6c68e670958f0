/*
 * Walks a control tree depth first and appends one text line per control to a single shared
 * string, so a parent's line comes before those of its children.
 */
#include "engine/ui/Dump.h"

#include <cstdio>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"

namespace rpg::ui {

namespace {
// "%g" keeps six significant digits and drops trailing zeros: 12.50 gives "12.5" and 100 gives
// "100".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// A newline becomes the two characters \n, because a raw one would break the rule of one control
// to a line.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

void dumpOne(const Control* c, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    Point p = c->pos();
    out += c->name() + " [" + c->typeName() + "] " + num(p.x) + "," + num(p.y) + " " + num(c->width()) + "x" +
           num(c->height());
    if (!c->isVisible()) out += " hidden";
    if (c->layer() != Layer::Normal) out += std::string(" layer=") + layerName(c->layer());
    // Group 0 prints a bare "modal"; group 3 prints "modal(3)".
    if (c->isModal()) out += " modal" + (c->modalGroup() ? "(" + std::to_string(c->modalGroup()) + ")" : std::string());
    if (!c->isEnabled()) out += " disabled";
    if (c->alpha() != 255) out += " alpha=" + num(c->alpha());
    if (c->scale() != 1) out += " scale=" + num(c->scale());
    if (c->rotation() != 0) out += " rotation=" + num(c->rotation());
    if (c->clips()) out += " clip";
    if (c->touchPassThrough()) out += " pass";
    if (auto* box = dynamic_cast<const CheckBox*>(c); box && box->isChecked()) out += " checked";
    if (!c->title().empty()) out += " title=" + quoted(c->title());
    if (!c->image().empty()) out += " image=" + c->image();
    if (auto* edit = dynamic_cast<const Edit*>(c)) out += " text=" + quoted(edit->displayText());
    // A rich text without rows gets no text field, while an Edit prints its field even when the
    // text is empty.
    if (auto* rich = dynamic_cast<const RichDisplayer*>(c); rich && rich->rowCount())
        out += " text=" + quoted(rich->plainText());
    out += "\n";
    for (const Control* child : c->childrenInDrawOrder()) dumpOne(child, depth + 1, out);
}
}  // namespace

std::string dumpTree(const Control* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) dumpOne(root, 0, out);
    return out;
}

}  // namespace rpg::ui
