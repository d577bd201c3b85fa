// A purchase dialog's line to the payment bridge. While it is open, the dialog hears the results
// of its payments and counts as an open dialog, which keeps play paused.
//
// Dialogs of one kind share their result event, so two of them would both grant one payment: a
// dialog whose checkout is taken must not be opened.
#pragma once

#include "core/GlobalNotificationCenter.h"

class Checkout {
public:
    Checkout(const engine::Node* dialog, const char* resultEvent)
        : m_pDialog(dialog), m_pResultEvent(resultEvent) {}

    const char* resultEvent() const { return m_pResultEvent; }
    // A checkout of this result event is open.
    bool isTaken() const;

    void open(GlobalNotificationCenter::Callback onResult);
    // Does nothing unless it is open.
    void close();

private:
    const engine::Node* m_pDialog;
    const char* m_pResultEvent;
    bool b_isOpen = false;
};
