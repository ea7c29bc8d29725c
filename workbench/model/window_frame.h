// The part of every secondary window that is rules, not drawing: the caption
// made from the title, the modified mark, the question before a modified
// window closes, Escape to close, and the window's slot in the window table.
// The Qt window class derives from this and supplies the toolkit calls.
#pragma once

#include "core/prompter.h"

#include <cstdint>
#include <string>

namespace tessaro {

class TAllWRec;

class WindowFrame {
public:
    virtual ~WindowFrame() = default;

    // What the window table asks of the toolkit window.
    virtual bool IsShown() const = 0;
    virtual void ShowWindow() = 0;
    // Raises the window, restoring it when minimised; false when that failed.
    virtual bool BringToFront() = 0;
    // Starts the normal close path (close question, then FormClose).
    virtual void RequestClose() = 0;
    // The caption changed; the toolkit window shows Caption().
    virtual void CaptionChanged() {}

    bool TrackEdits = false;
    bool FreeOnClose = true;
    std::int32_t Slot = 0;
    std::int32_t WindowID = 0;
    bool Modified = false;
    bool NoCloseQuery = false;
    std::string CloseWarning;
    std::string Title;

    const std::string& Caption() const { return caption_; }
    // The help topic of the window is its ID.
    std::int32_t HelpTopic() const { return WindowID; }

    // Second stage of creation, run by the window table.
    void Create_2ndstep();

    // Caption := a blank, the title, and " [*]" while modified.
    virtual void Update_caption();
    // Marks the window modified the first time a tracked field is edited.
    virtual void Field_Edited();

    // Escape (27) is swallowed and asks the window to close; true when swallowed.
    bool FormKeyPress(char32_t key);
    // May the window close? Asks the user when it holds unapplied changes.
    bool FormCloseQuery(Prompter& prompter) const;
    // The window has closed: frees its slot. The toolkit then writes the
    // position and destroys or hides the window (FreeOnClose).
    void FormClose(TAllWRec& table);

private:
    std::string caption_;
};

inline constexpr const char* kCloseWarningText =
    "Πιθανόν έχετε προβεί σε αλλαγές!\rΑν κλείσετε το παράθυρο δεν θα καταγραφούν!";

}  // namespace tessaro
