// Dialog and DialogButtonBox: the title header and the button-box footer, the buttons the box
// makes from its delegate and the sizes they give.
#include "support.h"

#include <orva/templates/ovsorndialog.h>

namespace {

// Adds nothing to the shared fixture; a type of its own gives these tests their own suite name and
// parameters.
class DialogTest : public ButtonsTest {};
BUTTONS_TEST_SUITE(DialogTest);

// The lone button's implicit width is what the box doubles; the width the box then gives it
// (half its available width) feeds nothing back, however the box was made.
TEST_P(DialogTest, ButtonBoxWithOneButtonAsksForTwiceItsContentWidth) {
    struct Box {
        const char* body;
        bool fromDelegate; // a button written inside the box keeps its own width
    };
    const Box boxes[] = {
        {"DialogButtonBox { standardButtons: T.DialogButtonBox.Ok }", true},
        {"DialogButtonBox { Button { text: \"OK\" } }", false},
    };
    for (const auto& [box, fromDelegate] : boxes) {
        OvObject* one = make(std::string("import OrvaSorn.Templates as T\n") + box);
        ASSERT_TRUE(one) << box;
        EXPECT_EQ(number(one, "count"), 1) << box;
        // The metrics-only picture: paddings 6, no insets, nothing drawn.
        for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"})
            EXPECT_EQ(number(one, side), 6) << side;
        for (const char* side : {"topInset", "leftInset", "rightInset", "bottomInset"})
            EXPECT_EQ(number(one, side), 0) << side;
        OvObject* ok = object(one, "contentModel[0]");
        ASSERT_TRUE(ok) << box;
        EXPECT_EQ(shown(ok, "text"), "\"OK\"") << box;
        // The default set's Button with "OK" is 44 wide.
        EXPECT_EQ(number(ok, "implicitWidth"), 44) << box;
        EXPECT_EQ(number(one, "contentWidth"), 44) << box;
        EXPECT_EQ(number(one, "implicitWidth"), 2 * 44 + 12) << box;
        EXPECT_EQ(number(one, "width"), 100) << box;
        EXPECT_EQ(number(one, "availableWidth"), 88) << box;
        EXPECT_EQ(number(ok, "width"), 44) << box;
        EXPECT_EQ(number(one, "implicitHeight"), number(ok, "implicitHeight") + 12) << box;
        set(one, "width", "312");
        EXPECT_EQ(number(ok, "width"), fromDelegate ? 150 : 44) << box;
        EXPECT_EQ(number(one, "implicitWidth"), 100) << box;
        for (const std::string& message : engine->messages())
            ADD_FAILURE() << box << ": " << message;
    }
    // A dialog with one button: its footer asks for twice the button and the label fits.
    OvObject* d = make("import OrvaSorn.Templates as T\n"
                       "Dialog { title: \"Done\"; standardButtons: T.Dialog.Ok; visible: true }");
    ASSERT_TRUE(d);
    EXPECT_EQ(number(d, "footer.implicitWidth"), 100);
    EXPECT_EQ(number(d, "footer.contentModel[0].width"), 44);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();

    OvObject* two = make(
        "import OrvaSorn.Templates as T\n"
        "DialogButtonBox { standardButtons: T.DialogButtonBox.Ok | T.DialogButtonBox.Cancel }");
    ASSERT_TRUE(two);
    EXPECT_EQ(number(two, "count"), 2);
    OvObject* first = object(two, "contentModel[0]");
    OvObject* second = object(two, "contentModel[1]");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(shown(second, "text"), "\"Cancel\"");
    for (OvObject* button : {first, second}) {
        EXPECT_EQ(number(button, "width"), number(button, "implicitWidth"));
        EXPECT_TRUE(eval(button, "flat").toBoolean());
    }
    const double row = number(first, "implicitWidth") + 6 + number(second, "implicitWidth");
    EXPECT_EQ(number(two, "contentWidth"), row);
    EXPECT_EQ(number(two, "implicitWidth"), row + 12);
    EXPECT_EQ(number(second, "x"), number(first, "implicitWidth") + 6);

    // From two buttons to one.
    set(two, "standardButtons", "T.DialogButtonBox.Ok");
    ASSERT_EQ(number(two, "count"), 1);
    OvObject* lone = object(two, "contentModel[0]");
    ASSERT_TRUE(lone);
    EXPECT_TRUE(eval(lone, "flat").toBoolean());
    EXPECT_EQ(number(two, "implicitWidth"), 2 * 44 + 12);
    EXPECT_EQ(number(two, "width"), 100);
    EXPECT_EQ(number(lone, "width"), 44);
    EXPECT_TRUE(engine->messages().empty()) << engine->messages().front();
}

TEST_P(DialogTest, TitleShowsTheHeaderAndButtonsTheFooter) {
    struct Case {
        const char* settings;
        bool header, footer;
    };
    // The title \" \" shows that only an empty title hides the header, not a blank one. The rows
    // also take Ok from T.Dialog and from T.DialogButtonBox, and both must work.
    const Case cases[] = {
        {"", false, false},
        {"title: \" \"", true, false},
        {"title: \"Save changes?\"; standardButtons: T.Dialog.Ok | T.Dialog.Cancel", true, true},
        {"standardButtons: T.DialogButtonBox.Ok", false, true},
    };
    for (const Case& c : cases) {
        OvObject* d =
            make(std::string("import OrvaSorn.Templates as T\nDialog { ") + c.settings + " }");
        ASSERT_TRUE(d) << c.settings;
        EXPECT_EQ(eval(d, "header.visible").toBoolean(), c.header) << c.settings;
        EXPECT_EQ(eval(d, "footer.visible").toBoolean(), c.footer) << c.settings;
        // A visible part brings its own height and one spacing; a hidden one must bring neither,
        // or an untitled dialog would have a gap at the top.
        const double headerHeight =
            c.header ? number(d, "header.implicitHeight") + number(d, "spacing") : 0;
        const double footerHeight =
            c.footer ? number(d, "footer.implicitHeight") + number(d, "spacing") : 0;
        EXPECT_EQ(number(d, "implicitHeaderHeight"),
                  c.header ? number(d, "header.implicitHeight") : 0)
            << c.settings;
        // The panel less its insets (31 x 21) or the paddings (10 + 10) with header and footer.
        EXPECT_EQ(number(d, "implicitHeight"), std::max(21.0, 20 + headerHeight + footerHeight))
            << c.settings;
        EXPECT_EQ(pickedFile(object(d, "background")), "dialog-background.9.png") << c.settings;
    }
}

TEST_P(DialogTest, HeaderIsBoldPaddedAndElided) {
    // The width is fixed so that the header's geometry can be checked against a known number.
    OvObject* d =
        make("Dialog { title: \"A rather long title for a dialog\"; width: 120; height: 100 }");
    ASSERT_TRUE(d);
    EXPECT_TRUE(eval(d, "header.font.bold").toBoolean());
    for (const char* side : {"topPadding", "leftPadding", "rightPadding", "bottomPadding"})
        EXPECT_EQ(number(d, std::string("header.") + side), 12) << side;
    // The enum value is read through the document as well, so no number for it is written down
    // here.
    EXPECT_EQ(number(d, "header.elide"), number(d, "Label.ElideRight"));
    // The header spans the full 120 of the dialog; the dialog's left padding of 15 does not narrow
    // it.
    EXPECT_EQ(number(d, "header.width"), 120);
    // "dialog-title" has no file: the header's background shows nothing and has no size.
    EXPECT_EQ(number(d, "header.background.implicitWidth"), 0);
    // Having no size of its own does not keep the background from being stretched to the header.
    EXPECT_EQ(number(d, "header.background.width"), 120);
    // The dialog's paddings and insets are the popup's.
    EXPECT_EQ(number(d, "leftPadding"), 15);
    EXPECT_EQ(number(d, "topPadding"), 10);
    // Negative, so the background reaches 6 beyond the dialog's left edge.
    EXPECT_EQ(number(d, "leftInset"), -6);
}

// Drives the dialog through accept and reject themselves. It starts out visible, so that accept
// has something to close.
TEST_P(DialogTest, ButtonsOfTheFooterAcceptAndRejectTheDialog) {
    OvObject* d = make("import OrvaSorn.Templates as T\n"
                       "Dialog { standardButtons: T.Dialog.Ok | T.Dialog.Cancel; visible: true }");
    ASSERT_TRUE(d);
    auto* dialog = ovobject_cast<OvSornDialog*>(d);
    ASSERT_TRUE(dialog);
    dialog->accept();
    EXPECT_FALSE(eval(d, "visible").toBoolean());
    EXPECT_EQ(number(d, "result"), 1);
    // Opened again because accept has closed it. The result is still to change from 1 to 0, so the
    // last check cannot pass on an untouched initial value.
    dialog->open();
    dialog->reject();
    EXPECT_EQ(number(d, "result"), 0);
}

} // namespace
