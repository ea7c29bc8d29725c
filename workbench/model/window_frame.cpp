/*
 * Keeps a window's caption, modified mark and closing question in step with its edits, and gives
 * its slot back to the window table on closing.
 */
#include "workbench/model/window_frame.h"

#include "workbench/model/window_table.h"

namespace tessaro {

void WindowFrame::Create_2ndstep() {
    CloseWarning = kCloseWarningText;
    TrackEdits = false;
    // Cleared before the caption is made, so a new window shows no " [*]".
    Modified = false;
    NoCloseQuery = false;
    Update_caption();
}

void WindowFrame::Update_caption() {
    caption_ = " " + Title;
    if (Modified) caption_ += " [*]";
    CaptionChanged();
}

void WindowFrame::Field_Edited() {
    // Later edits change nothing, so the caption is rebuilt once.
    if (TrackEdits && !Modified) {
        Modified = true;
        Update_caption();
    }
}

bool WindowFrame::FormKeyPress(char32_t key) {
    if (key != 27) return false;
    RequestClose();
    return true;
}

bool WindowFrame::FormCloseQuery(Prompter& prompter) const {
    // NoCloseQuery lets even a modified window close unasked.
    if (!Modified || NoCloseQuery) return true;
    const std::string text = "«" + Title + "»\r" + CloseWarning;
    return prompter.ShowMessage(text, IconKind::Warning, ButtonSet::YesCancel) == Answer::Yes;
}

void WindowFrame::FormClose(TAllWRec& table) {
    table.Update_GlWind_byClosed(Slot);
    Slot = 0;  // a second close must not free a slot taken since
}

}  // namespace tessaro
