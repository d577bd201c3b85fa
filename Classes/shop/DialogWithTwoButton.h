// A yes-or-no question. It is the only child of a wrapper, which either answer removes.
#pragma once

#include "shop/DialogFather.h"
#include "shop/DialogParts.h"

class DialogWithTwoButton : public DialogFather {
public:
    static engine::Handle<DialogWithTwoButton> createWithContent(const std::string& content,
                                                                 const std::string& yesText,
                                                                 const std::string& noText);
    DialogWithTwoButton(const std::string& content, const std::string& yesText,
                        const std::string& noText);

    // Each runs before the removal. A button without its callback does nothing.
    void setOKCallback(DialogCallback callback) { m_yesCallback = std::move(callback); }
    void setNoCallback(DialogCallback callback) { m_noCallback = std::move(callback); }

private:
    void answer(const DialogCallback& callback);

    DialogCallback m_yesCallback, m_noCallback;
};
