#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiFixture.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/XmlConverter.h"

namespace rpg::test {
namespace {

const std::string M(1, LinkSign);

struct StyleCase {
    const char* what;
    std::string stored;   // as a chat input kept it
    std::string text;     // what an edit box holds after taking the markup
    std::string shown;    // what it shows
};

// A stored chat text goes back into an edit box as the same text, showing its links' labels.
class StyleXmlTest : public UiTest {};

TEST_F(StyleXmlTest, AStoredTextGoesBackIntoAnEditAsItWas) {
    const StyleCase cases[] = {
        {"plain text with markup characters", "a <b> & \"c\"", "a <b> & \"c\"", "a <b> & \"c\""},
        {"a chat link shows its label", "see " + M + "2;1;77;Axe" + M + "!", "see " + M + "2;1;77;Axe" + M + "!",
         "see Axe!"},
        {"a payload that is no chat link shows itself", M + "hello" + M, M + "hello" + M, "hello"},
        {"an unpaired marker is dropped", "x" + M + "2;1;7;y", "x2;1;7;y", "x2;1;7;y"},
        {"a label with markup characters", M + "3;1;5;<Cat>" + M, M + "3;1;5;<Cat>" + M, "<Cat>"},
    };
    for (const StyleCase& c : cases) {
        auto* edit = ui().create<ui::Edit>(ui::ControlType::Edit, "edit");
        root()->addChild(edit);
        edit->appendMarkup(XmlConverter::getStyleXml(c.stored));
        EXPECT_EQ(edit->text(), c.text) << c.what;
        EXPECT_EQ(edit->displayText(), c.shown) << c.what;
        edit->release();
    }
}

}  // namespace
}  // namespace rpg::test
