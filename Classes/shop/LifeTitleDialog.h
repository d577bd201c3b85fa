// The warning between the two resurrection offers. It does not count as an open dialog.
#pragma once

#include "shop/DialogWithOneButton.h"

class LifeTitleDialog : public engine::Layer {
public:
    static engine::Handle<LifeTitleDialog> create() { return engine::make<LifeTitleDialog>(); }

    void setOkCallBack(DialogCallback callback) { m_pNotice->setCallback(std::move(callback)); }

private:
    DialogWithOneButton* m_pNotice = add(DialogWithOneButton::createWithContent(
        "dialog_title_text.png", "life_content.png", "ok_text.png"));
};
