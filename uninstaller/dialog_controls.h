// The controls of the uninstall dialog as its logic drives them.
#pragma once

#include <string>

namespace tessaro::uninstal {

class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual void CentreOnScreen() = 0;
    virtual void HideBrowseButton() = 0;
    virtual void SetMessageText(const std::string& text) = 0;
    virtual void SetFolderText(const std::string& text) = 0;
    virtual std::string FolderText() = 0;
    virtual void EnableUninstall(bool enabled) = 0;
    virtual void FocusFolderBox() = 0;
    // Removes the selection in the folder box, leaving the caret where it is,
    // and scrolls the caret into view.
    virtual void DeselectFolderBox() = 0;
    virtual void Close() = 0;
};

}  // namespace tessaro::uninstal
