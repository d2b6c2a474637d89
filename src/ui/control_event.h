// What a control tells the observers registered with ControlElement::RegisterNotification. The sender is always the
// control; the argument is the touch where one is mentioned, otherwise null.
#pragma once

enum ControlElementEvent : int {
    ControlElementEventBeginResponder = 0,   // a touch went down on the enabled control
    ControlElementEventResignResponder = 1,  // that touch is over
    ControlElementEventClick = 2,            // the touch was lifted where it went down
    ControlElementEventButtonSelected = 3,
    ControlElementEventButtonDeselected = 4,
    ControlElementEventButtonTouchBegin = 5,   // the touch on a button turned into a drag
    ControlElementEventButtonTouchMove = 6,    // the dragged touch moved
    ControlElementEventButtonTouchFinish = 7,  // the dragged touch was lifted
    ControlElementEventFocus = 8,              // the finger came over the control
    ControlElementEventUnFocus = 9,
    ControlElementEventHidden = 10,
    ControlElementEventShown = 11,
    ControlElementEventChanged = 12,      // the size changed, or a rating reached its target
    ControlElementEventTouchCancel = 13,  // the touch was cancelled
    ControlElementEventUnchecked = 14,
    ControlElementEventChecked = 15,
    ControlElementEventSlideShowStopped = 16,
    ControlElementEventViewClosed = 22,  // a dialog has faded out
};
