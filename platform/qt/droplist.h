#pragma once
// The drop-down list of a combo box under the Qt presenter, and the pictures of an extended box's items.

#include "platform/ui/winuser.h"

#include <QImage>
#include <QListView>

namespace hv::qt {

class DropRowDelegate;
class DropRows;
class Presenter;

// The image of item index of an extended combo box (a null image for other boxes and items).
QImage ComboItemImage(HWND combo, int index);
// The room an extended combo box keeps before each item's text, in its list and its field, once any
// item has a picture: the first picture's size (an empty size while no item has one).
QSize ComboPictureRoom(HWND combo);

// The drop-down list of a combo box: a popup beside the model's loop, which dispatches posted
// messages, timers and workers' news while it is open. A pick or a dismissal closes the list in
// the model as a user's does.
class DropList : public QListView {
public:
    explicit DropList(Presenter& presenter);
    HWND Combo() const { return combo_; }
    // Shows the items of combo below under, the widget of the box, with the box's current item marked.
    void Open(HWND combo, QWidget* under);
    // Closed by the model (the box went or closed its list): no notifications.
    void Forget();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Pick(int index);
    void CloseUp(int index);
    Presenter& presenter_;
    DropRows* rows_;
    DropRowDelegate* rowDelegate_;
    HWND combo_ = nullptr;
};

} // namespace hv::qt
